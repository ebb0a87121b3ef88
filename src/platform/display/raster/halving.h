#pragma once

#include "platform/display/draw_list.h"

namespace platform {

/// How often the item's pixels must be halved before they are drawn. Smoothing looks at two pixels
/// each way; in a picture that is shrunk further it skips some, and fine lines break up.
int halvingsFor(const DrawItem& item);

/// The length of a side after one halving.
constexpr int halfOf(int side) {
    return (side + 1) / 2;
}

}  // namespace platform
