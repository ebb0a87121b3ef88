/*
 * Builds the requests that load a player's profile or end a session, and sends them through the
 * base class. The profile can be asked for by session, by login fields or by hash, each with its
 * own reply event. Scripts reach these calls by name through the operation table, and isSignIn()
 * judges whether a reply amounts to a sign-in.
 */
#include "portal_engine/remoting/gateways/user_gateway.h"

#include "platform/codec/json.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/remoting/gateways/gateway_operation.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::string_view kService = "App_Models_Amf_User";

using Operation = GatewayOperation<UserGateway>;

// Entries whose list parameter is unnamed ignore whatever arguments the script passes.
constexpr Operation kOperations[] = {
    {"getUserProfileBySession", [](UserGateway& g, const List&) { g.getUserProfileBySession(); }},
    {"getUserProfileByLogin",
     [](UserGateway& g, const List& a) { g.getUserProfileByLogin(argument(a, 0)); }},
    {"getUserProfileByHash", [](UserGateway& g, const List&) { g.getUserProfileByHash(); }},
    {"userLogout", [](UserGateway& g, const List&) { g.userLogout(); }},
};

}  // namespace

// Success alone is not enough: the reply must also carry a session and a profile record. A session
// of 42 or "abc" will do, an empty text will not.
bool UserGateway::isSignIn(const RemotingReply& reply) {
    const Value& session = reply.value[USER_SESSION_ID];
    return reply.ok() && (session.isNumber() || !session.text().empty()) &&
           reply.value[USER_PROFILE].isRecord();
}

void UserGateway::getUserProfileBySession() {
    send(kService, {.method = "getUserProfileBySession",
                    .replyName = RemotingUserEvent::GET_USER_PROFILE_BY_SESSION,
                    .sent = {site(), session(), gameInfo()},
                    .covered = {site(), session()}});
}

// No session is sent or signed here. The fields travel as one JSON text, but the signature takes
// the nickname and password from them separately.
void UserGateway::getUserProfileByLogin(const Value& fields) {
    send(kService, {.method = "getUserProfileByLogin",
                    .replyName = RemotingUserEvent::GET_USER_PROFILE_BY_LOGIN,
                    .sent = {site(), gameInfo(), toJson(fields)},
                    .covered = {site(), fields[NICKNAME], fields["password"]}});
}

// The hash stands where the session would be, in both lists.
void UserGateway::getUserProfileByHash() {
    send(kService, {.method = "getUserProfileByHash",
                    .replyName = RemotingUserEvent::GET_USER_PROFILE_BY_HASH,
                    .sent = {site(), EngineGlobal::hash(), gameInfo()},
                    .covered = {site(), EngineGlobal::hash()}});
}

void UserGateway::userLogout() {
    // The one call that sends the session after the game's information.
    send(kService, {.method = "userLogout",
                    .replyName = RemotingUserEvent::USER_LOGOUT,
                    .sent = {site(), gameInfo(), session()},
                    .covered = {site(), session()}});
}

bool UserGateway::hasOperation(std::string_view operation) {
    return findOperation(kOperations, operation) != nullptr;
}

// Returns whether the name was found, not whether the service accepted the call.
bool UserGateway::invoke(std::string_view operation, const List& arguments) {
    const Operation* found = findOperation(kOperations, operation);
    if (found) {
        found->call(*this, arguments);
    }
    return found != nullptr;
}

}  // namespace portal_engine
