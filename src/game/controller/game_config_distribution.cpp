#include "game/controller/game_config_distribution.h"

#include "game/data/game_proxy.h"
#include "game/ui/assets.h"

namespace game {

void GameConfigDistribution::init() {
    GameProxy& model = gameProxy();
    if (!model.locationVO) {
        model.locationVO = std::make_unique<LocationVO>(Assets::getGameConfigXML());
    }
}

}  // namespace game
