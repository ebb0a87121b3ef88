#pragma once

#include <span>
#include <vector>

#include <pixman.h>

#include "platform/display/geometry.h"

namespace platform {

/// Whole pixels from (x1, y1) up to, and without, (x2, y2).
using PixelBox = pixman_box32_t;

/// The first pixel from `low` to `high` whose centre lies at or beyond an edge. Since shapes that
/// share an edge agree on it, neither a gap nor an overlap shows between them.
int pixelAfter(double edge, int low, int high);

/// The pixels within `limits` whose centres lie in the rectangle.
PixelBox pixelsOf(const Rect& rect, const PixelBox& limits);

/// A set of pixels: the union of some rectangles.
class Region {
public:
    Region(std::span<const Rect> areas, const PixelBox& limits);
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    ~Region();

    bool touches(PixelBox box);
    /// Rectangles that do not overlap.
    std::vector<Rect> areas();
    /// Keeps all drawing into the image inside the region.
    void clip(pixman_image_t* image);

private:
    pixman_region32_t region_;
};

}  // namespace platform
