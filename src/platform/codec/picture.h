#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/bitmap.h"
#include "platform/core/bytes.h"

namespace platform {

/// The size that a picture file says it has.
struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// How much of a picture is kept: never more than the largest size at which it can be drawn, so
/// that a file from outside costs what it shows and not what it says. The default keeps it whole.
struct PictureFit {
    enum class Way {
        /// Its top-left part, as a picture drawn at its own size in a holder that shows no more.
        Crop,
        /// Scaled down, each direction on its own, as a picture drawn stretched to that size.
        Shrink,
    };

    int width = Bitmap::kMaxSide;
    int height = Bitmap::kMaxSide;
    Way way = Way::Crop;
};

/// Why a file gave no picture.
enum class PictureFault {
    None,
    /// Neither a PNG nor a JPEG whose header can be read.
    NotAPicture,
    /// Its header gives a size that `isPictureSizeAllowed` refuses.
    TooLarge,
    /// Damaged past its header, or taking more memory to decode than a picture may.
    Damaged,
};

/// What one reading of a picture file came to: the pixels, or why there are none.
struct PictureReading {
    std::optional<PixelBlock> pixels;
    PictureFault fault = PictureFault::None;
    /// The size that the file's header gives; zero when it has none that can be read.
    PictureSize size;
};

/// Whether a picture whose size comes from outside may be given memory: no side beyond
/// `Bitmap::kMaxSide`, and no more pixels than 4096 by 4096.
bool isPictureSizeAllowed(std::int64_t width, std::int64_t height);

/// A PNG or JPEG file's picture; null when it is neither, is damaged, or is too large.
std::shared_ptr<Bitmap> decodePicture(ByteView file);
/// The same picture's pixels, made on any thread and going over each pixel once; nothing where
/// `decodePicture` gives null.
std::optional<PixelBlock> decodePicturePixels(ByteView file);
/// The same, of which no more is kept than `fit` allows, and no more than that is held while
/// decoding, beyond one row, where the file allows: an interlaced PNG that is scaled down is held
/// whole, and so are a progressive JPEG's coefficients, up to the memory of the largest picture
/// allowed.
std::optional<PixelBlock> decodeFittedPixels(ByteView file, const PictureFit& fit);
/// The same, saying why when there are no pixels, from one reading of the file, its header
/// included. A PNG's chunks before its pixels, or a JPEG's markers before its scan, can be
/// megabytes to go through: a file from outside is looked into only here, where it is decoded.
PictureReading readFittedPicture(ByteView file, const PictureFit& fit);

Bytes encodePng(const Bitmap& bitmap);

/// `quality` runs from 1 to 100. What is clear in the picture comes out white. A progressive
/// file comes in several scans over the whole picture, each finer than the last.
Bytes encodeJpeg(const Bitmap& bitmap, int quality, bool progressive = false);

}  // namespace platform
