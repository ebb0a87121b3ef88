/*
 * Stores the link and two phrase numbers as script variables, then turns the reply into the next
 * step: the close with a result, the dialog again with its wrong fields marked, or an alert.
 */
#include "portal_engine/modules/module_send_url_to_friends.h"

#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/modules/forms/form.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

ModuleSendUrlToFriends::ModuleSendUrlToFriends()
    : PrototypeModule(MODULE_NAME, ModuleScript::builtIn("send_url_to_friends")) {
    addCloseHandler("handlerOnCloseButton", EngineCloseEvent::SEND_URL_ON_CLOSE_BUTTON);
    closeAtOnceWith(EngineCloseEvent::SEND_URL_ON_CLOSE_BUTTON);
    addCloseHandler("handlerOnResult", EngineCloseEvent::SEND_URL_ON_RESULT);
    addHandler("handlerRemotingSendUrlToFriends",
               &ModuleSendUrlToFriends::handlerRemotingSendUrlToFriends);
}

void ModuleSendUrlToFriends::activate(const List& arguments) {
    variables.set("st_url", argument(arguments, 0).toText());
    variables.set("st_title", argument(arguments, 1).toNumber());
    variables.set("st_info", argument(arguments, 2).toNumber());
    PrototypeModule::activate();
}

void ModuleSendUrlToFriends::handlerRemotingSendUrlToFriends(const RemotingReply& reply) {
    if (reply.ok()) {
        // Runs the close handler registered in the constructor, so success ends the module with
        // SEND_URL_ON_RESULT.
        execute(":function:handlerOnResult");
    } else if (reply.code == GameGateway::FIELDS_ERROR) {
        // The fields are marked before the dialog is set again. Without a dialog only the marking
        // is skipped, and the command below still runs.
        if (Form* dialog = getFormByID(":form:send_url_to_friends")) {
            dialog->setErrorFields(reply.errorFields);
        }
        execute(":form:send_url_to_friends:set:send_url_to_friends");
    } else {
        execute(":form:alert:set:error_send_url");
    }
}

}  // namespace portal_engine
