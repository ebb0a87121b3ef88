/*
 * Takes a picture's rows from the top down and fills a block of the kept size. A decoder writes a
 * row into the span from `row` or `heldRow`, passes the finished pixels to `take`, and stops once
 * that returns false; `finish` then moves the block out. In place, the span is already part of the
 * block, so `take` copies nothing. A crop copies the left end of the top rows, and a shrink
 * averages boxes of pixels in sums that carry over from one `take` to the next.
 */
#include "platform/codec/picture_rows.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kColours = 4;
constexpr int kColourBits = 8;
constexpr std::uint32_t kColourMask = 0xff;

/// The first of the `whole` lines that the kept line `line` of `kept` stands for.
int firstOf(int line, int kept, int whole) {
    return static_cast<int>(std::int64_t{line} * whole / kept);
}

}  // namespace

PictureSize PictureRows::keptSize(std::int64_t width, std::int64_t height, const PictureFit& fit) {
    return {std::min<std::int64_t>(width, fit.width), std::min<std::int64_t>(height, fit.height)};
}

PictureRows::PictureRows(int width, int height, PictureSize kept, PictureFit::Way way)
    : width_(width),
      height_(height),
      kept_(static_cast<int>(kept.width), static_cast<int>(kept.height)),
      mode_(kept.width == width && kept.height == height ? Mode::InPlace
            : way == PictureFit::Way::Crop               ? Mode::Crop
                                                         : Mode::Shrink) {
    if (mode_ == Mode::InPlace) {
        return;
    }
    scratch_.resize(width_);
    if (mode_ == Mode::Shrink) {
        for (int column = 0; column <= kept_.width(); ++column) {
            columnStarts_.push_back(firstOf(column, kept_.width(), width_));
        }
        sums_.resize(std::size_t{kColours} * kept_.width());
    }
}

std::span<std::uint32_t> PictureRows::row(int y) {
    if (mode_ == Mode::InPlace) {
        return kept_.pixels().subspan(static_cast<std::size_t>(y) * width_, width_);
    }
    return scratch_;
}

std::span<std::uint32_t> PictureRows::heldRow(int y) {
    const int heldRows = mode_ == Mode::Crop ? kept_.height() : height_;
    // Rows below a crop share the scratch row, since `take` does not copy them.
    if (mode_ == Mode::InPlace || y >= heldRows) {
        return row(y);
    }
    if (held_.empty()) {
        held_.resize(static_cast<std::size_t>(heldRows) * width_);
    }
    return std::span(held_).subspan(static_cast<std::size_t>(y) * width_, width_);
}

bool PictureRows::take(int y, std::span<const std::uint32_t> pixels) {
    switch (mode_) {
        case Mode::InPlace:
            return y + 1 < height_;
        case Mode::Crop:
            if (y < kept_.height()) {
                const auto target = kept_.pixels().subspan(
                    static_cast<std::size_t>(y) * kept_.width(), kept_.width());
                std::ranges::copy(pixels.first(kept_.width()), target.begin());
            }
            return y + 1 < kept_.height();
        case Mode::Shrink:
            addToBand(y, pixels);
            return y + 1 < height_;
    }
    return false;
}

void PictureRows::addToBand(int y, std::span<const std::uint32_t> pixels) {
    for (int column = 0; column < kept_.width(); ++column) {
        std::uint64_t* sum = &sums_[std::size_t{kColours} * column];
        for (int x = columnStarts_[column]; x < columnStarts_[column + 1]; ++x) {
            for (int colour = 0; colour < kColours; ++colour) {
                sum[colour] += pixels[x] >> (colour * kColourBits) & kColourMask;
            }
        }
    }
    const int bandEnd = firstOf(band_ + 1, kept_.height(), height_);
    // With 10 rows kept as 4, band 1 covers rows 2 to 4 and is written at row 4. Rows must come
    // one by one from 0, as the divisor below counts the whole band.
    if (y + 1 < bandEnd) {
        return;
    }
    const int bandRows = bandEnd - firstOf(band_, kept_.height(), height_);
    const auto target =
        kept_.pixels().subspan(static_cast<std::size_t>(band_) * kept_.width(), kept_.width());
    for (int column = 0; column < kept_.width(); ++column) {
        const std::uint64_t count =
            std::uint64_t{static_cast<std::uint32_t>(bandRows)} *
            static_cast<std::uint32_t>(columnStarts_[column + 1] - columnStarts_[column]);
        std::uint64_t* sum = &sums_[std::size_t{kColours} * column];
        std::uint32_t pixel = 0;
        for (int colour = 0; colour < kColours; ++colour) {
            // Adding half the count rounds to the nearest: a sum of 10 over 4 pixels gives 12 / 4
            // = 3. A mean of bytes stays within 255, so no colour spills into its neighbour.
            pixel |= static_cast<std::uint32_t>((sum[colour] + count / 2) / count)
                     << (colour * kColourBits);
            sum[colour] = 0;
        }
        target[column] = pixel;
    }
    ++band_;
}

PixelBlock PictureRows::finish() {
    return std::move(kept_);
}

}  // namespace platform
