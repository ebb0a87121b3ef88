#pragma once

#include "game/data/game_proxy.h"
#include "platform/core/run.h"

namespace game {

/// Awards the medals. It keeps no record of them: a level won again asks for its medal again.
class MedalsManager final {
public:
    explicit MedalsManager(platform::RunKey /*key*/) {}

    static MedalsManager& getInstance() { return platform::perRun<MedalsManager>(); }

    /// For a campaign level just won, or a survival step just counted.
    void chekcAndShowMedals() const;

private:
    const GameProxy& model_ = gameProxy();
};

}  // namespace game
