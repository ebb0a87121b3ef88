#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/codec/picture.h"
#include "platform/core/bitmap.h"

namespace platform {

/// Where a decoder puts a picture's rows, top to bottom, and what is kept of them. When the
/// whole picture is kept, the rows are written in place; otherwise each row goes through one
/// scratch row and is cut or scaled down as it comes, so that a large picture never needs its
/// whole size in memory. A decoder that goes over each row more than once, as an interlaced PNG
/// does, asks for rows that are held until its last pass.
class PictureRows {
public:
    /// What is kept of a picture of that size.
    static PictureSize keptSize(std::int64_t width, std::int64_t height, const PictureFit& fit);

    /// For rows of `width` by `height` pixels, of which `kept` is kept as `way` says. The kept
    /// size is at most the rows' size.
    PictureRows(int width, int height, PictureSize kept, PictureFit::Way way);

    /// Where row `y` of a single pass is written.
    std::span<std::uint32_t> row(int y);
    /// Where row `y` is written by a decoder that writes it again in later passes: it keeps what
    /// was written until the last pass, for each row that what is kept needs.
    std::span<std::uint32_t> heldRow(int y);
    /// Row `y` is whole and premultiplied, in `pixels`. False once no later row is needed.
    bool take(int y, std::span<const std::uint32_t> pixels);

    /// What is kept. Once only.
    PixelBlock finish();

private:
    enum class Mode { InPlace, Crop, Shrink };

    /// Adds a row to the sums of the band of kept rows that it falls in, and writes out the band
    /// when it is the band's last row.
    void addToBand(int y, std::span<const std::uint32_t> pixels);

    int width_;
    int height_;
    PixelBlock kept_;
    Mode mode_;
    std::vector<std::uint32_t> scratch_;
    std::vector<std::uint32_t> held_;
    /// For each kept column, the first of the columns that it stands for; one more at the end.
    std::vector<int> columnStarts_;
    /// The sum of each colour of each kept pixel over the band of rows under way.
    std::vector<std::uint64_t> sums_;
    int band_ = 0;
};

}  // namespace platform
