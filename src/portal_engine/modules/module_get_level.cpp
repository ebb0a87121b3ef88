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
    return {
        {GameGateway::LEVEL, getGlobalLevel()},
        {GameGateway::LEVEL_IMAGE_URL, imageUrl_},
        {GameGateway::LEVEL_URL, levelUrl_},
        {GameGateway::LEVEL_NAME, levelName_},
    };
}

Value ModuleGetLevel::keep(const Value& content) {
    level_data_ = optionalText(content[GameGateway::LEVEL]);
    imageUrl_ = optionalText(content[GameGateway::LEVEL_IMAGE_URL]);
    levelUrl_ = optionalText(content[GameGateway::LEVEL_URL]);
    levelName_ = optionalText(content[GameGateway::LEVEL_NAME]);
    return level_data_;
}

}  // namespace portal_engine
