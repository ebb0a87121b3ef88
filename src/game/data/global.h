#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/by_name.h"
#include "platform/core/object.h"
#include "platform/display/stage.h"

namespace game {

class GameAtlasDepositary;

/// The state that the whole game shares, reached with `global()`.
struct Global {
    static constexpr std::string_view gameName = "Ostrevane";

    Global();

    /// The renderer's stage, and on it the container of all screens. Null until start-up sets them.
    platform::Weak<platform::Stage> gameStage;
    std::shared_ptr<platform::Sprite> container;
    std::shared_ptr<GameAtlasDepositary> depositary;
    int frameRate = 0;

    int score = 0;
    int money = 0;
    int steps = 0;
    /// What the result screen shows for the level just won.
    int resultWinScore = 0;
    /// A result or failure screen is up, so the board stands still. The game area's phase of the
    /// level answers it.
    bool isLevelFinish() const;

    bool soundOn = false;
    bool musicOn = false;

    /// The portal's identifier of each medal, by the medal's name.
    const ByName<std::string> dicHash;
};

Global& global();

}  // namespace game
