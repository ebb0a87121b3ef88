/*
 * Packs and unpacks whole buffers with zlib's one-call functions. Both ways of unpacking go
 * through `inflateInto`, which reports the written size by shrinking the span it was given.
 */
#include "platform/codec/zlib.h"

#include <algorithm>
#include <new>

#include <zlib.h>

namespace platform {
namespace {

constexpr std::size_t kFirstGuessRatio = 8;

/// Gives zlib's result; `target` shrinks to what was written.
int inflateInto(ByteView stream, std::span<std::uint8_t>& target) {
    uLongf size = target.size();
    const int result = uncompress(target.data(), &size, stream.data(), stream.size());
    target = target.first(std::min<std::size_t>(size, target.size()));
    return result;
}

}  // namespace

Bytes compressZlib(ByteView data) {
    uLongf size = compressBound(data.size());
    Bytes stream(size);
    // `compressBound` gives room for the worst case, so a shortage of room cannot be the cause of
    // a failure here.
    if (compress(stream.data(), &size, data.data(), data.size()) != Z_OK) {
        throw std::bad_alloc();
    }
    stream.resize(size);
    return stream;
}

std::optional<Bytes> decompressZlib(ByteView stream, std::size_t maxBytes) {
    // A stream does not tell its size, so the room grows until it is enough.
    for (std::size_t room = (stream.size() + 1) * kFirstGuessRatio;; room *= kFirstGuessRatio) {
        // The one byte beyond the limit tells content of exactly `maxBytes` from longer content. A
        // stream of 100 bytes gets 808 bytes of room first, then 6464.
        Bytes data(std::min(room, maxBytes + 1));
        std::span<std::uint8_t> written = data;
        const int result = inflateInto(stream, written);
        if (result == Z_OK && written.size() <= maxBytes) {
            data.resize(written.size());
            return data;
        }
        // Once `room` is over the limit, the buffer has had its largest size and another round
        // would change nothing.
        if (result != Z_BUF_ERROR || room > maxBytes) {
            return std::nullopt;
        }
    }
}

bool decompressZlibInto(ByteView stream, std::span<std::uint8_t> target) {
    const std::size_t expected = target.size();
    return inflateInto(stream, target) == Z_OK && target.size() == expected;
}

}  // namespace platform
