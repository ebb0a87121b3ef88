#include "platform/display/raster/pixel_grid.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"

namespace platform {
namespace {

constexpr double kMinDensity = 0.125;
constexpr double kMaxDensity = 8;
/// How far a raster may be stretched or shrunk while its scale is changing.
constexpr double kMaxStretch = 1.25;
constexpr double kMaxShrink = 0.5;

bool alike(double a, double b) {
    constexpr double kTolerance = 1e-6;
    return std::abs(a - b) < kTolerance;
}

}  // namespace

double RasterDensity::follow(const Matrix& transform) {
    const double scale = limited(transform.scale(), kMinDensity, kMaxDensity);
    if (density_ == 0 || alike(scale, scale_)) {
        // A turning object's scale wavers in its last digits, which must not count as a change.
        density_ = alike(scale, density_) ? density_ : scale;
    } else if (scale > density_ * kMaxStretch || scale < density_ * kMaxShrink) {
        density_ = std::exp2(std::ceil(std::log2(scale)));
    }
    scale_ = scale;
    return density_;
}

DrawState snapped(DrawState state, double density) {
    Matrix& map = state.transform;
    if (alike(map.a, density) && alike(map.d, density) && alike(map.b, 0) && alike(map.c, 0)) {
        map = {density, 0, 0, density, roundHalfUp(map.tx), roundHalfUp(map.ty)};
    }
    return state;
}

Rect roundedOut(const Rect& rect) {
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

Rect grown(const Rect& rect, double margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

double limited(double number, double low, double high) {
    return number > low ? std::min(number, high) : low;
}

}  // namespace platform
