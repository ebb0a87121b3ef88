#pragma once

#include <span>
#include <vector>

#include "platform/display/draw_list.h"

namespace platform {

/// Neighbours in a draw list that have the same texture, blend mode and clip: one call to a GPU.
using Batch = std::span<const DrawItem>;

std::vector<Batch> batchesOf(const DrawList& list);

/// How often the item's bitmap is halved to make its texture. Never for a part of an atlas, into
/// which its neighbours would bleed.
int textureHalvings(const DrawItem& item);

}  // namespace platform
