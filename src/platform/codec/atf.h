#pragma once

#include <memory>
#include <optional>

#include "platform/core/bitmap.h"
#include "platform/core/bytes.h"

namespace platform {

/// The "atf" form of an atlas image: a mark, the width and height, and the premultiplied pixels as
/// one zlib stream. It loses nothing, and unpacks straight into the bitmap.
Bytes encodeAtf(const Bitmap& bitmap);

/// Null when the file is no such image, is damaged, or is too large.
std::shared_ptr<Bitmap> decodeAtf(ByteView file);
/// The same image's pixels, made on any thread; nothing where `decodeAtf` gives null.
std::optional<PixelBlock> decodeAtfPixels(ByteView file);

}  // namespace platform
