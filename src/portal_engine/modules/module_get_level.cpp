/*
 * Gives the shared loader the parameter name, gateway call and events for looking up a level. The
 * reply is a record of four texts, which are kept apart; the level itself stays packed until it is
 * asked for.
 */
#include "portal_engine/modules/module_get_level.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/remoting/events/remoting_game_event.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

ModuleGetLevel::ModuleGetLevel()
    : SharedContentLoader({"level", &GameGateway::getLevel, RemotingGameEvent::GET_LEVEL,
                           EngineEvent::LEVEL_INITIALIZED}) {}

Value ModuleGetLevel::getGlobalLevel() const {
    return EngineGlobal::unpackPayload(level_data_);
}

Record ModuleGetLevel::getGlobalLevelInfo() const {
    // The level goes in unpacked, the other three as the texts that came.
    return {
        {GameGateway::LEVEL, getGlobalLevel()},
        {GameGateway::LEVEL_IMAGE_URL, imageUrl_},
        {GameGateway::LEVEL_URL, levelUrl_},
        {GameGateway::LEVEL_NAME, levelName_},
    };
}

void ModuleGetLevel::takeIn(const Value& content) {
    level_data_ = content[GameGateway::LEVEL].optionalText();
    imageUrl_ = content[GameGateway::LEVEL_IMAGE_URL].optionalText();
    levelUrl_ = content[GameGateway::LEVEL_URL].optionalText();
    levelName_ = content[GameGateway::LEVEL_NAME].optionalText();
    // Comes after all four fields, so that none is stale when the lookup ends.
    levelIntiaized();
}

}  // namespace portal_engine
