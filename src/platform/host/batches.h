#pragma once

#include <span>
#include <vector>

#include "platform/display/draw_list.h"

namespace platform {

/// Neighbours in a draw list that have the same bitmap, blend mode and clip: one call to a GPU.
using Batch = std::span<const DrawItem>;

std::vector<Batch> batchesOf(const DrawList& list);

}  // namespace platform
