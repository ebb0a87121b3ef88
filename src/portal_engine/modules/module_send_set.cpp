/*
 * Hands the packed set to the send_set script as a variable and offers a link, based on the set
 * address, once the reply is in. Both kinds of refusal lead to the same alert.
 */
#include "portal_engine/modules/module_send_set.h"

#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

ModuleSendSet::ModuleSendSet()
    : PublishingModule({
          .moduleName = MODULE_NAME,
          .script = "send_set",
          .canceledValue = EngineCloseEvent::SET_ON_CLOSE_BUTTON,
          .resultValue = EngineCloseEvent::SET_ON_RESULT,
          .onRefused = ":form:alert:set:error_send_set",
          .onSessionRefused = ":form:alert:set:error_send_set",
      }) {
    addHandler("handlerRemotingSendSet", &ModuleSendSet::handlerRemotingSendSet);
}

void ModuleSendSet::activate(const List& arguments) {
    // The base class is activated without arguments, so the set reaches it through this variable,
    // which has to be filled first.
    variables.set("st_params", argument(arguments, 0));
    PublishingModule::activate();
}

void ModuleSendSet::handlerRemotingSendSet(const RemotingReply& reply) {
    offerLink(reply, GameGateway::SET_URL);
}

}  // namespace portal_engine
