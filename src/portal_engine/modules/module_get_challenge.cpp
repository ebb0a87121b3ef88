/*
 * Gives the shared loader the parameter name, gateway call and events for looking up a challenge,
 * and keeps the reply as a structure.
 */
#include "portal_engine/modules/module_get_challenge.h"

#include "portal_engine/events/engine_event.h"
#include "portal_engine/remoting/events/remoting_game_event.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

ModuleGetChallenge::ModuleGetChallenge()
    : SharedContentLoader({"challenge", &GameGateway::getChallenge,
                           RemotingGameEvent::GET_CHALLENGE, EngineEvent::CHALLENGE_INITIALIZED}) {}

std::optional<std::string> ModuleGetChallenge::pendingId() const {
    // Until the lookup has ended there is no structure to ask.
    return challenge_ ? challenge_->challenge_id() : std::nullopt;
}

void ModuleGetChallenge::takeIn(const Value& content) {
    // Built from whatever came, so the pointer is set before the lookup ends.
    challenge_ = std::make_shared<StructureChallenge>(content.record());
    challengeIntiaized();
}

}  // namespace portal_engine
