#pragma once

#include "player/board.h"

namespace player {

/// How good the board looks to a practised eye. One point is about one free tile.
double appraise(const Board& board);

}  // namespace player
