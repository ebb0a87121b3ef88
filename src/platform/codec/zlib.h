#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/codec/limits.h"
#include "platform/core/bytes.h"

namespace platform {

/// A zlib stream, with header and checksum (RFC 1950).
Bytes compressZlib(ByteView data);

/// Nothing when the stream is damaged, cut short, or holds more than `maxBytes`.
std::optional<Bytes> decompressZlib(ByteView stream, std::size_t maxBytes = kMaxDecodedBytes);

/// For content of a known size: false unless the stream fills `target` exactly.
bool decompressZlibInto(ByteView stream, std::span<std::uint8_t> target);

}  // namespace platform
