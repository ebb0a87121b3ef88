#pragma once

#include <span>

#include "game/data/vo/level_vo.h"
#include "game/view/unit.h"

namespace game {

/// A draw is a whole number below this.
inline constexpr int kDrawRange = 80;

/// The identifiers among which a draw of `r` decides: the entry whose `p` is nearest to it, after
/// those that tied with an entry that was the nearest at the time. Never empty.
///
/// Bonuses take no part while `field` is empty, nor the third and fourth good grades while it holds
/// none of them.
std::vector<std::string> dropCandidates(std::span<const ChanceDrop> drops, int r,
                                        const Units& field);

/// Draws the identifier of a new unit for the queue.
std::string getRandomedElementId(std::span<const ChanceDrop> drops, const Units& field);

}  // namespace game
