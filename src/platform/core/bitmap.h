#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/object.h"

namespace platform {

/// Pixels in the form of `Bitmap` that belong to no bitmap yet: what a decoder gives, on any
/// thread, as a `Bitmap` is made on the run's own thread only. They begin unset, so that a decoder
/// writes each of them once; whoever makes a block sets every pixel.
class PixelBlock {
public:
    static constexpr int kMaxSide = 8192;

    /// Each side is brought into 1 to `kMaxSide`.
    PixelBlock(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<std::uint32_t> pixels() { return {data_.get(), size()}; }
    std::span<const std::uint32_t> pixels() const { return {data_.get(), size()}; }

private:
    std::size_t size() const { return static_cast<std::size_t>(width_) * height_; }

    int width_;
    int height_;
    std::unique_ptr<std::uint32_t[]> data_;
};

/// A picture in memory: rows of 0xAARRGGBB pixels from the top, alpha premultiplied, no padding.
/// Shared by pointer; it can travel in a `Value`.
class Bitmap final : public Object {
public:
    /// The longest side that any bitmap may have. Check sizes that come from outside against it.
    static constexpr int kMaxSide = PixelBlock::kMaxSide;

    /// Each side is brought into 1 to `kMaxSide`. `fill` is a premultiplied pixel.
    Bitmap(int width, int height, std::uint32_t fill = 0);
    /// Takes the pixels over, without copying them.
    explicit Bitmap(PixelBlock pixels);

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }

    /// The pixel at that place; a clear one outside the bitmap.
    std::uint32_t pixel(int x, int y) const;
    std::span<const std::uint32_t> pixels() const { return pixels_.pixels(); }

    /// The pixels for writing. Ask anew for each change, so that `revision` follows.
    std::span<std::uint32_t> editPixels();

    /// Differs between any two bitmaps, and between two states of one.
    std::uint64_t revision() const { return revision_; }

private:
    PixelBlock pixels_;
    std::uint64_t revision_;
};

}  // namespace platform
