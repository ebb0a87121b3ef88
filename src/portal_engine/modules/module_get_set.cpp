/*
 * Gives the shared loader the parameter name, gateway call and events for looking up a set. The
 * reply is kept as packed text and unpacked anew on each request.
 */
#include "portal_engine/modules/module_get_set.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/remoting/events/remoting_game_event.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

ModuleGetSet::ModuleGetSet()
    : SharedContentLoader({"set", &GameGateway::getSet, RemotingGameEvent::GET_SET,
                           EngineEvent::SET_INITIALIZED}) {}

Value ModuleGetSet::getGlobalSet() const {
    return EngineGlobal::unpackPayload(set_data_);
}

void ModuleGetSet::takeIn(const Value& content) {
    // Must precede the call below, which passes this member on.
    set_data_ = content.optionalText();
    setIntiaized();
}

}  // namespace portal_engine
