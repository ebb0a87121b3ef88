#pragma once

#include <memory>
#include <vector>

#include "platform/display/frame_clip.h"

namespace game {

/// A square of the board, named as in "0_2_tile". Its position is its centre.
using Tile = platform::FrameClip;
using TilePtr = std::shared_ptr<Tile>;

/// A unit on the board, in the queue or in a bonus panel. Its name is its unit identifier.
class Unit final : public platform::FrameClip {
public:
    enum class Flight {
        None,
        /// From the queue to a tapped tile.
        Placing,
        /// A dynamic unit's move to a neighbouring tile.
        Wandering,
        /// Onto the unit that has completed its group.
        Merging,
    };

    using FrameClip::FrameClip;

    /// The tile it stands on. A unit that flies to a tile owns it from take-off.
    TilePtr thisTile;
    Flight flight = Flight::None;
    /// For a dynamic unit, the turns in a row on which it found no free neighbour.
    int stopedCount = 0;
    /// It is the copy that a tablet made.
    bool byTablet = false;
    /// What the shop took for it. It is the player's once it has been placed.
    int price = 0;

    bool atRest() const { return flight == Flight::None; }
    /// It glides from one place of the board to another.
    bool isMoving() const { return flight == Flight::Wandering || flight == Flight::Merging; }
};

using UnitPtr = std::shared_ptr<Unit>;
using Units = std::vector<UnitPtr>;

}  // namespace game
