#pragma once

#include "game/data/game_proxy.h"
#include "platform/core/run.h"

namespace game {

/// Hands the game configuration to the game model.
class GameConfigDistribution final {
public:
    explicit GameConfigDistribution(platform::RunKey /*key*/) {}

    static GameConfigDistribution& getInstance() {
        return platform::perRun<GameConfigDistribution>();
    }

    /// Only the first call reads it.
    void init();

private:
    GameProxy& model_ = gameProxy();
};

}  // namespace game
