#pragma once

#include <memory>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/display/geometry.h"

namespace platform {

/// A part of a bitmap with its place and size in points. Cheap to copy: the pixels are shared.
struct Texture {
    std::shared_ptr<const Bitmap> bitmap;
    /// The pixels that are used.
    Rect region;
    /// Where they lie in the picture; not zero when a clear margin was trimmed away.
    Point offset;
    /// The size of the picture, margins included.
    double width = 0;
    double height = 0;
    /// Pixels to a point.
    double density = 1;

    static Texture fromBitmap(std::shared_ptr<const Bitmap> bitmap, double density = 1);

    bool operator==(const Texture&) const = default;
};

using Textures = std::vector<Texture>;

}  // namespace platform
