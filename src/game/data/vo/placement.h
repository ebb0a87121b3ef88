#pragma once

#include "game/view/unit.h"

namespace game {

/// The body of the notifications that put a unit on a tile.
struct Placement {
    UnitPtr unit;
    TilePtr tile;
    /// A group that is found for the unit merges. False only for the tablet itself.
    bool update = true;
};

}  // namespace game
