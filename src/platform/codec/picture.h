#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/bitmap.h"
#include "platform/core/bytes.h"

namespace platform {

/// Whether a picture whose size comes from outside may be given memory: no side beyond
/// `Bitmap::kMaxSide`, and no more pixels than 4096 by 4096.
bool isPictureSizeAllowed(std::int64_t width, std::int64_t height);

/// A PNG or JPEG file's picture; null when it is neither, is damaged, or is too large.
std::shared_ptr<Bitmap> decodePicture(ByteView file);
/// The same picture's pixels, made on any thread and going over each pixel once; nothing where
/// `decodePicture` gives null.
std::optional<PixelBlock> decodePicturePixels(ByteView file);

Bytes encodePng(const Bitmap& bitmap);

/// `quality` runs from 1 to 100. What is clear in the picture comes out white.
Bytes encodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace platform
