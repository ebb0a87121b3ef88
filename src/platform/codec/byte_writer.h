/*
 * Collects big-endian numbers and raw bytes in one growing buffer, which `finish` moves out, so it
 * is called last.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

#include "platform/core/bytes.h"

namespace platform {

/// Writes the big-endian fields that `ByteReader` reads.
class ByteWriter {
public:
    void u8(std::uint64_t number) { bigEndian(number, 1); }
    void u16(std::uint64_t number) { bigEndian(number, 2); }
    void u32(std::uint64_t number) { bigEndian(number, 4); }
    void f64(double number) { bigEndian(std::bit_cast<std::uint64_t>(number), sizeof number); }
    void put(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    /// Hands over all that was written.
    Bytes finish() { return std::move(bytes_); }

private:
    void bigEndian(std::uint64_t number, int width) {
        // The highest byte goes first: 258 in two bytes is shifted by 8 and then by 0, and gives 1
        // and 2.
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(number >> shift));
        }
    }

    Bytes bytes_;
};

}  // namespace platform
