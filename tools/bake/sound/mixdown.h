#pragma once

#include <cstdint>
#include <vector>

#include "bake/sound/score.h"

namespace bake {

/// Plays the score into 16-bit frames at its loudness, or lower if its peaks need the room.
/// Throws if nothing is heard.
std::vector<std::int16_t> mixDown(const Score& score);

}  // namespace bake
