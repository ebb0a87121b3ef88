/*
 * Counts halvings from the item's size and the inverse of its transform, without touching a pixel.
 */
#include "platform/display/raster/halving.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kMaxSmoothStep = 2.2;
/// A larger source is too costly to halve on every drawing.
constexpr double kMaxHalvedPixels = 512 * 512;

}  // namespace

int halvingsFor(const DrawItem& item) {
    if (item.source.width * item.source.height > kMaxHalvedPixels) {
        return 0;
    }
    const Matrix toSource = item.state.transform.inverted();
    double step = std::min(std::hypot(toSource.a, toSource.c), std::hypot(toSource.b, toSource.d));
    double shortSide = std::min(item.source.width, item.source.height);
    int halvings = 0;
    // Drawn at a tenth of its size, a 100-pixel square starts with step 10, which falls to 5, 2.5
    // and 1.25: three halvings.
    for (; step > kMaxSmoothStep && shortSide > 1; ++halvings) {
        step /= 2;
        shortSide /= 2;
    }
    return halvings;
}

}  // namespace platform
