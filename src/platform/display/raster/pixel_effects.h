#pragma once

#include <memory>

#include "platform/core/bitmap.h"
#include "platform/display/filter.h"

namespace platform {

/// How many pixels the filter's blur spreads to each side at that density.
int blurReach(const Filter& filter, double density);

/// The picture's outline, blurred and coloured as the filter says but not moved. It has the size
/// of the picture, which needs a clear margin of `blurReach`.
std::shared_ptr<Bitmap> shadowOf(const Bitmap& picture, const Filter& filter, double density);

/// Fills `target`, of the same size, with the picture moved towards black (-1) or white (1).
void brighten(const Bitmap& picture, double brightness, Bitmap& target);

}  // namespace platform
