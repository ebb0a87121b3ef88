#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/bytes.h"

namespace platform {

/// Reads big-endian fields from bytes that may be cut short or hostile. After the first failure
/// every read gives zero or nothing, so a decoder asks `ok` in its loops and once at the end.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest_(bytes) {}

    bool ok() const { return ok_; }
    void fail();

    std::uint8_t u8() { return static_cast<std::uint8_t>(bigEndian(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(bigEndian(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(bigEndian(4)); }
    double f64();
    ByteView take(std::size_t count);
    /// What has not been read yet.
    ByteView rest() const { return rest_; }
    /// Goes on reading from an earlier result of `rest`.
    void moveTo(ByteView rest);

    /// Books memory that the decoder is about to use, and fails beyond `kMaxDecodedBytes` in all:
    /// through references, a short message can unfold to any size.
    bool spend(std::size_t bytes);

private:
    std::uint64_t bigEndian(std::size_t width);

    ByteView rest_;
    std::size_t spent_ = 0;
    bool ok_ = true;
};

}  // namespace platform
