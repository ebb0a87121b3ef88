/*
 * Stores pixels and gives each state of a bitmap a number from one counter that all bitmaps share.
 * A new bitmap takes a number, and so does each call of `editPixels`.
 */
#include "platform/core/bitmap.h"

#include <algorithm>
#include <atomic>

namespace platform {
namespace {

std::uint64_t nextRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

// `size()` reads both sides, so they must stay declared before `data_`, or the allocation would
// use unset values.
PixelBlock::PixelBlock(int width, int height)
    : width_(std::clamp(width, 1, kMaxSide)),
      height_(std::clamp(height, 1, kMaxSide)),
      data_(std::make_unique_for_overwrite<std::uint32_t[]>(size())) {}

Bitmap::Bitmap(int width, int height, std::uint32_t fill) : Bitmap(PixelBlock(width, height)) {
    std::ranges::fill(pixels_.pixels(), fill);
}

Bitmap::Bitmap(PixelBlock pixels) : pixels_(std::move(pixels)), revision_(nextRevision()) {}

std::uint32_t Bitmap::pixel(int x, int y) const {
    const bool inside = x >= 0 && x < width() && y >= 0 && y < height();
    return inside ? pixels_.pixels()[static_cast<std::size_t>(y) * width() + x] : 0;
}

std::span<std::uint32_t> Bitmap::editPixels() {
    revision_ = nextRevision();
    return pixels_.pixels();
}

}  // namespace platform
