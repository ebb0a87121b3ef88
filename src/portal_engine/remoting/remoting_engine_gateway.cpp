/*
 * Signs outgoing calls, sends them over the connection `rs`, and turns what comes back into events
 * on the gateway itself. `send` gives each call a responder that carries its reply name, so
 * `onResult` and `onFault` can serve every call and still tell them apart. A status of the
 * connection belongs to no single call and goes through `errorFunc`. The address is settled once,
 * in the constructor.
 */
#include "portal_engine/remoting/remoting_engine_gateway.h"

#include "platform/codec/digest.h"
#include "platform/codec/json.h"
#include "platform/core/log.h"
#include "platform/net/trust_policy.h"
#include "platform/settings/settings.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/remoting/remoting_engine_responder.h"

namespace portal_engine {

using namespace platform;

namespace {

/// Whoever makes a link to the game chooses its launch parameters, and the gateway gets to see
/// passwords and sessions.
std::string chooseAddress() {
    const Value& wanted = EngineGlobal::launch_vars()["gateway"];
    if (trustPolicy().mayReplaceGateway(wanted.text(), EngineGlobal::gateway_url())) {
        return wanted.text();
    }
    // A launch without the parameter is the ordinary case and passes in silence; only a refused
    // one is logged.
    if (!wanted.isNone()) {
        debugLog(
            "the launch parameter \"gateway\" names no trusted host, or leaves https, and "
            "is ignored");
    }
    return EngineGlobal::gateway_url();
}

// Joins the texts in order with nothing between them: covered values "ab" and 7 give the MD5 of
// "ab7" followed by the method's signing text. Changing the order changes the signature.
std::string signature(std::string_view method, const List& covered) {
    std::string text;
    for (const Value& value : covered) {
        text += value.toText();
    }
    return md5HexOfText(text + settings().signingText(method));
}

}  // namespace

RemotingEngineGateway::RemotingEngineGateway(const std::optional<std::string>& address)
    : rs(std::make_shared<RemotingService>(address ? *address : chooseAddress())) {
    rs->addEventListener(RemotingService::STATUS, this, &RemotingEngineGateway::errorFunc);
}

void RemotingEngineGateway::clearEvents() {
    rs->dispose();
}

void RemotingEngineGateway::dispose() {
    clearEvents();
    EventDispatcher::dispose();
}

void RemotingEngineGateway::send(std::string_view service, Call call) {
    // Only `sent` is altered here; an absent value in `covered` is signed with whatever text
    // `toText` gives it.
    for (Value& value : call.sent) {
        if (value.isAbsent()) {
            value = nullptr;
        }
    }
    // The signature has to be the last argument, so nothing may be appended after this.
    call.sent.emplace_back(signature(call.signedAs.value_or(call.method), call.covered));

    RemotingEngineResponder responder(call.replyName, {this, &RemotingEngineGateway::onResult},
                                      {this, &RemotingEngineGateway::onFault});
    rs->call(std::string(service) + "." + std::string(call.method), std::move(responder),
             std::move(call.sent));
}

Value RemotingEngineGateway::site() {
    return EngineGlobal::site_name();
}

Value RemotingEngineGateway::session() {
    return EngineGlobal::session_id();
}

Value RemotingEngineGateway::gameInfo() {
    return toJson(EngineGlobal::game_info().object());
}

void RemotingEngineGateway::onResult(std::string_view replyName, const Value& reply) {
    dispatchEvent(RemotingEngineEvent(replyName, reply));
}

// The details are dropped: a listener to `ERROR` gets the reply name here, but the status's own
// value from `errorFunc`.
void RemotingEngineGateway::onFault(std::string_view replyName, const Value& /*details*/) {
    dispatchEvent(RemotingEngineEvent(ERROR, replyName));
}

void RemotingEngineGateway::errorFunc(const Event& status) {
    dispatchEvent(RemotingEngineEvent(ERROR, status.value()));
}

}  // namespace portal_engine
