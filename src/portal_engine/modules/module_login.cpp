/*
 * Runs the sign-in dialog and the polling for a sign-in made elsewhere. Each gateway reply passes
 * through announceSignIn, which raises USER_IS_LOGINED on success; the module listens for that
 * same event and closes on it, so a sign-in from any source ends it the same way. Failed replies
 * show the dialog or an alert, or start the next polling round.
 */
#include "portal_engine/modules/module_login.h"

#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/forms/form.h"
#include "portal_engine/remoting/gateways/user_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

// Delay before each polling request, counted anew from the reply to the last one.
constexpr double n_check_delay = 5000;

constexpr std::string_view kDialog = ":form:login";
constexpr std::string_view kShowDialog = ":form:login:set:login";

/// False when the reply is no sign-in. After a true answer the module has ended.
bool announceSignIn(const RemotingReply& reply) {
    if (!UserGateway::isSignIn(reply)) {
        return false;
    }
    EngineEvent::raise(EngineEvent::USER_IS_LOGINED, reply.value);
    return true;
}

}  // namespace

ModuleLogin::ModuleLogin() : PrototypeModule(MODULE_NAME, ModuleScript::builtIn("login")) {
    using Self = ModuleLogin;
    addCloseHandler("handlerOnCloseButton", EngineCloseEvent::LOGIN_ON_CLOSE_BUTTON);
    closeAtOnceWith(EngineCloseEvent::LOGIN_ON_CLOSE_BUTTON);
    addHandler("startCheckByUserHash", &Self::startCheckByUserHash);
    addHandler("stopCheckByUserHash", &Self::stopCheckByUserHash);
    addHandler("handlerRemotingGetUserProfileBySession",
               &Self::handlerRemotingGetUserProfileBySession);
    addHandler("handlerRemotingGetUserProfileByLogin", &Self::handlerRemotingGetUserProfileByLogin);
    addHandler("handlerRemotingGetUserProfileByHash", &Self::handlerRemotingGetUserProfileByHash);
}

void ModuleLogin::iniEvents() {
    // Listening on the engine, rather than closing from the reply handlers, also catches a sign-in
    // that this module did not ask for.
    EngineGlobal::engine().addEventListener(EngineEvent::USER_IS_LOGINED, this,
                                            &ModuleLogin::handlerOnResult);
    PrototypeModule::iniEvents();
}

void ModuleLogin::clearEvents() {
    // Stops the timer and clears polling_, so that neither a pending tick nor a late reply can
    // start another round once the module is cleared.
    stopCheckByUserHash();
    EngineGlobal::engine().removeEventListeners(EngineEvent::USER_IS_LOGINED, this);
    variables.erase("obj_login_fields");
    PrototypeModule::clearEvents();
}

void ModuleLogin::handlerRemotingGetUserProfileBySession(const RemotingReply& reply) {
    if (!announceSignIn(reply)) {
        // No valid session is an ordinary outcome here, so it leads to the dialog and not to an
        // alert.
        EngineEvent::raise(EngineEvent::USER_IS_LOGOUTED);
        execute(kShowDialog);
    }
}

void ModuleLogin::handlerRemotingGetUserProfileByLogin(const RemotingReply& reply) {
    if (announceSignIn(reply)) {
        return;
    }
    // Only field errors can be pinned to inputs, so they are marked in the dialog. Any other
    // failure gets the alert.
    if (reply.code == UserGateway::FIELDS_ERROR) {
        if (Form* dialog = getFormByID(kDialog)) {
            dialog->setErrorFields(reply.errorFields);
        }
        execute(kShowDialog);
    } else {
        execute(":form:alert:set:error_get_user_profile_by_login");
    }
    EngineEvent::raise(EngineEvent::USER_IS_LOGOUTED);
}

void ModuleLogin::handlerRemotingGetUserProfileByHash(const RemotingReply& reply) {
    // A reply may arrive after polling was stopped. Testing polling_ keeps it from starting the
    // timer again.
    if (!announceSignIn(reply) && polling_) {
        startCheckByUserHash();
    }
}

void ModuleLogin::handlerOnResult() {
    stopCheckByUserHash();
    close(EngineCloseEvent::LOGIN_ON_RESULT);
}

void ModuleLogin::startCheckByUserHash() {
    polling_ = true;
    // Fires once, and the next round waits for the reply, so a slow answer delays the polling
    // instead of piling up requests.
    pollTimer_.startOnce(n_check_delay,
                         {this, [this] { execute(":gateway:user:set:get_user_profile_by_hash"); }});
}

void ModuleLogin::stopCheckByUserHash() {
    polling_ = false;
    pollTimer_.stop();
}

}  // namespace portal_engine
