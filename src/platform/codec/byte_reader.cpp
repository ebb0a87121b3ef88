/*
 * Keeps the unread bytes as a view that shrinks from the front. `fail` empties it, so later
 * numbers come out as zero without a check in each method.
 */
#include "platform/codec/byte_reader.h"

#include <bit>

#include "platform/codec/limits.h"

namespace platform {

void ByteReader::fail() {
    ok_ = false;
    rest_ = {};
}

double ByteReader::f64() {
    return std::bit_cast<double>(bigEndian(sizeof(double)));
}

ByteView ByteReader::take(std::size_t count) {
    if (count > rest_.size()) {
        fail();
        return {};
    }
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

void ByteReader::moveTo(ByteView rest) {
    // Without this test, going back to an earlier place would give a failed reader bytes again.
    if (ok_) {
        rest_ = rest;
    }
}

bool ByteReader::spend(std::size_t bytes) {
    spent_ += bytes;
    if (spent_ > kMaxDecodedBytes) {
        fail();
    }
    return ok_;
}

std::uint64_t ByteReader::bigEndian(std::size_t width) {
    // The bytes 1 and 2 give 1 << 8 | 2, which is 258.
    std::uint64_t number = 0;
    for (const std::uint8_t byte : take(width)) {
        number = number << 8 | byte;
    }
    return number;
}

}  // namespace platform
