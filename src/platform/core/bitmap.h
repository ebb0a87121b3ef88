#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/object.h"

namespace platform {

/// A picture in memory: rows of 0xAARRGGBB pixels from the top, alpha premultiplied, no padding.
/// Shared by pointer; it can travel in a `Value`.
class Bitmap final : public Object {
public:
    /// The longest side that any bitmap may have. Check sizes that come from outside against it.
    static constexpr int kMaxSide = 8192;

    /// Each side is brought into 1 to `kMaxSide`. `fill` is a premultiplied pixel.
    Bitmap(int width, int height, std::uint32_t fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }

    /// The pixel at that place; a clear one outside the bitmap.
    std::uint32_t pixel(int x, int y) const;
    std::span<const std::uint32_t> pixels() const { return pixels_; }

    /// The pixels for writing. Ask anew for each change, so that `revision` follows.
    std::span<std::uint32_t> editPixels();

    /// Differs between any two bitmaps, and between two states of one.
    std::uint64_t revision() const { return revision_; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t revision_;
};

}  // namespace platform
