#pragma once

#include <vector>

#include "player/board.h"

namespace player {

/// A bonus or a unit that the level lets the player use or buy.
struct Offer {
    Piece piece = Piece::Good1;
    int price = 0;
    /// The charges of a bonus that are in its panel already.
    int owned = 0;
};

/// All that a person can learn from the play screen and the shop.
struct Position {
    Board board;
    /// The three units that show, front first.
    std::vector<Piece> queue;
    std::vector<Offer> offers;
    int money = 0;
    int steps = 0;
};

/// The position of the game under way.
Position look();

}  // namespace player
