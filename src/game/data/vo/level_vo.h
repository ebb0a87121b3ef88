#pragma once

#include <string>
#include <vector>

#include "game/data/by_name.h"

namespace game {

/// A unit on a tile, both by name: an entry of a start layout or of a saved board.
struct FieldElement {
    std::string uid;
    std::string tid;
};
using FieldElements = std::vector<FieldElement>;

/// A unit that the queue may draw. `p` is not a share: it is the number, from 0 to 79, to which a
/// draw must come nearest.
struct ChanceDrop {
    std::string id;
    int p = 0;
};

/// At least `count` units whose identifier contains `uid`.
struct WinCondition {
    std::string uid;
    int count = 0;
};

/// One level of the game configuration.
struct LevelVO {
    std::string winUnit;
    int scoreCoof = 0;
    int showHelp = 0;
    std::vector<ChanceDrop> chanceDrops;
    FieldElements startUnits;
    std::string winType;
    std::vector<WinCondition> winConditions;
    ByName<bool> bonusesStates;
    ByName<bool> shopItems;
};

}  // namespace game
