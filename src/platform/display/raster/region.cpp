/*
 * Turns rectangles with fractional edges into whole pixels and keeps their union in a pixman
 * region. The edges of a single rectangle and those of the region's areas go through the same
 * rounding, in `pixelAfter`. The region can then be tested against a box, listed or set as an
 * image's clip.
 */
#include "platform/display/raster/region.h"

#include <cmath>

#include "platform/display/raster/pixel_grid.h"

namespace platform {
namespace {

/// A little past the centre, where edges often lie and rounding errors would decide.
constexpr double kPixelCentre = 0.5001;

bool isEmpty(const PixelBox& box) {
    return box.x1 >= box.x2 || box.y1 >= box.y2;
}

}  // namespace

// Edge 2.5 gives 2 and edge 2.6 gives 3. Limiting comes before the cast, as a huge number or
// not-a-number does not fit an int.
int pixelAfter(double edge, int low, int high) {
    return static_cast<int>(limited(std::ceil(edge - kPixelCentre), low, high));
}

PixelBox pixelsOf(const Rect& rect, const PixelBox& limits) {
    const int left = pixelAfter(rect.x, limits.x1, limits.x2);
    const int top = pixelAfter(rect.y, limits.y1, limits.y2);
    // With `left` and `top` as lower limits, a rectangle of negative size comes out empty, not
    // inverted.
    return {left, top, pixelAfter(rect.right(), left, limits.x2),
            pixelAfter(rect.bottom(), top, limits.y2)};
}

Region::Region(std::span<const Rect> areas, const PixelBox& limits) {
    std::vector<PixelBox> boxes;
    for (const Rect& area : areas) {
        if (const PixelBox box = pixelsOf(area, limits); !isEmpty(box)) {
            boxes.push_back(box);
        }
    }
    pixman_region32_init_rects(&region_, boxes.data(), static_cast<int>(boxes.size()));
}

Region::~Region() {
    pixman_region32_fini(&region_);
}

bool Region::touches(PixelBox box) {
    return !isEmpty(box) && pixman_region32_contains_rectangle(&region_, &box) != PIXMAN_REGION_OUT;
}

std::vector<Rect> Region::areas() {
    int count = 0;
    const PixelBox* boxes = pixman_region32_rectangles(&region_, &count);
    std::vector<Rect> result;
    for (const PixelBox& box : std::span(boxes, count)) {
        result.push_back({static_cast<double>(box.x1), static_cast<double>(box.y1),
                          static_cast<double>(box.x2 - box.x1),
                          static_cast<double>(box.y2 - box.y1)});
    }
    return result;
}

void Region::clip(pixman_image_t* image) {
    pixman_image_set_clip_region32(image, &region_);
}

}  // namespace platform
