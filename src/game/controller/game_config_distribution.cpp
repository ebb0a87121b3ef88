/*
 * Builds the model's location data from the game configuration unless it already exists.
 */
#include "game/controller/game_config_distribution.h"

#include "game/ui/assets.h"

namespace game {

void GameConfigDistribution::init() {
    if (!model_.locationVO) {
        model_.locationVO = std::make_unique<LocationVO>(Assets::getGameConfigXML());
    }
}

}  // namespace game
