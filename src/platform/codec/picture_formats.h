#pragma once

#include <bit>
#include <optional>

#include "platform/core/bitmap.h"
#include "platform/core/bytes.h"

namespace platform {

// The two decoders behind `decodePicture`. Their libraries leave a bad file by a long jump, so the
// functions that set one hold nothing that needs a destructor.

static_assert(std::endian::native == std::endian::little, "a pixel's bytes are B, G, R, A");

std::optional<PixelBlock> decodePng(ByteView file);
std::optional<PixelBlock> decodeJpeg(ByteView file);

}  // namespace platform
