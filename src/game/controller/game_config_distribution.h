#pragma once

#include <string_view>

namespace game {

/// Hands the game configuration to the game model.
struct GameConfigDistribution {
    /// Only the first call reads it.
    static void init();
};

}  // namespace game
