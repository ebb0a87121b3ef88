#pragma once

#include "platform/core/handle.h"
#include "platform/display/painter.h"
#include "platform/display/raster/region.h"

namespace platform {

using PixmanImage = Handle<pixman_image_t, pixman_image_unref>;

/// Draws items into some areas of a pixel buffer. As on a GPU, an item covers the pixels whose
/// centres lie inside it, so both ways of drawing give the same picture.
class Compositor {
public:
    Compositor(const PixelBuffer& target, std::span<const Rect> areas);

    void fill(Rgb color);
    void draw(const DrawItem& item);

private:
    PixelBox limits_;
    Region region_;
    PixmanImage target_;
};

}  // namespace platform
