#pragma once

#include <bit>
#include <optional>

#include "platform/codec/picture.h"
#include "platform/codec/picture_rows.h"
#include "platform/core/bitmap.h"
#include "platform/core/bytes.h"

namespace platform {

// The two decoders behind `decodePicture`. Their libraries leave a bad file by a long jump, so the
// functions that set one hold nothing that needs a destructor.

static_assert(std::endian::native == std::endian::little, "a pixel's bytes are B, G, R, A");

/// What a decoder may allocate beyond the pixels it keeps: those of the largest picture allowed.
inline constexpr long kMaxDecodingBytes = 4096L * 4096 * sizeof(std::uint32_t);

PictureReading decodePng(ByteView file, const PictureFit& fit);
PictureReading decodeJpeg(ByteView file, const PictureFit& fit);

}  // namespace platform
