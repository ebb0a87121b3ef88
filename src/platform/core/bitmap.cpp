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

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(std::clamp(width, 1, kMaxSide)),
      height_(std::clamp(height, 1, kMaxSide)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill),
      revision_(nextRevision()) {}

std::uint32_t Bitmap::pixel(int x, int y) const {
    const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
    return inside ? pixels_[static_cast<std::size_t>(y) * width_ + x] : 0;
}

std::span<std::uint32_t> Bitmap::editPixels() {
    revision_ = nextRevision();
    return pixels_;
}

}  // namespace platform
