#pragma once

#include <cstdint>
#include <functional>

#include "player/position.h"

namespace player {

struct Move {
    /// The front unit of the queue, a bonus, or the unit to be bought.
    Piece piece = Piece::Good1;
    Tiles tile = 0;
    /// Whether the piece has to be fetched from the shop first.
    bool bought = false;
};

/// Chooses the next move on a board that has a free tile.
using Strategy = std::function<Move(const Position&)>;

/// Plans the three units that the queue shows, and never touches a bonus or the shop.
Move playFrugally(const Position& position);

/// The same, but uses a bonus or buys a unit whenever that is worth its price.
Move playCarefully(const Position& position);

/// Puts the front unit on any free tile. Its dice are its own, not the game's.
Strategy playingAtRandom(std::uint64_t seed);

}  // namespace player
