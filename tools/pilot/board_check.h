#pragma once

#include <optional>
#include <string>

namespace pilot {

/// The first thing about the game under way that can never be right, such as two units on one tile
/// or a board that stands still with no screen to say why. Ask between any two frames.
std::optional<std::string> findBrokenRule();

/// The same, and also what is only right in passing: a unit in the air or in the hand, a tile whose
/// record lags behind, an outcome without its screen. Ask once the game has been left alone for
/// `kSettlingMs` with no finger down.
std::optional<std::string> findBrokenRuleAtRest();

/// The longest chain of merges, and the delay of the screen that may follow it.
inline constexpr double kSettlingMs = 4000;

}  // namespace pilot
