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

/// Whether a picture whose size comes from outside may be given memory: no side beyond
/// `Bitmap::kMaxSide`, and no more pixels than 4096 by 4096.
bool isPictureSizeAllowed(std::int64_t width, std::int64_t height);
/// The size that a PNG or JPEG file's header gives, read without its pixels; nothing when it is
/// neither.
std::optional<PictureSize> readPictureSize(ByteView file);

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

Bytes encodePng(const Bitmap& bitmap);

/// `quality` runs from 1 to 100. What is clear in the picture comes out white. A progressive
/// file comes in several scans over the whole picture, each finer than the last.
Bytes encodeJpeg(const Bitmap& bitmap, int quality, bool progressive = false);

}  // namespace platform
