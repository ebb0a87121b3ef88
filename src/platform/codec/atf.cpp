/*
 * Stores a bitmap's pixels as one zlib stream behind a mark and two 16-bit sizes, and restores
 * them. `decodeAtfPixels` does all the checking and unpacking; `decodeAtf` only moves its result
 * into a shared bitmap.
 */
#include "platform/codec/atf.h"

#include <bit>

#include "platform/codec/byte_reader.h"
#include "platform/codec/byte_writer.h"
#include "platform/codec/picture.h"
#include "platform/codec/zlib.h"

namespace platform {
namespace {

constexpr std::string_view kMark = "OSTRATF1";

static_assert(std::endian::native == std::endian::little,
              "pixels are stored as they lie in memory");

}  // namespace

Bytes encodeAtf(const Bitmap& bitmap) {
    const auto pixels = bitmap.pixels();
    ByteWriter file;
    file.put(asBytes(kMark));
    file.u16(bitmap.width());
    file.u16(bitmap.height());
    file.put(
        compressZlib({reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()}));
    return file.finish();
}

std::shared_ptr<Bitmap> decodeAtf(ByteView file) {
    auto pixels = decodeAtfPixels(file);
    return pixels ? std::make_shared<Bitmap>(std::move(*pixels)) : nullptr;
}

std::optional<PixelBlock> decodeAtfPixels(ByteView file) {
    ByteReader header(file);
    const std::string_view mark = asText(header.take(kMark.size()));
    const int width = header.u16();
    const int height = header.u16();
    // One test covers a short file as well, whose mark comes out empty. It must precede the block,
    // whose memory depends on the sizes in the file.
    if (mark != kMark || !isPictureSizeAllowed(width, height)) {
        return std::nullopt;
    }
    std::optional<PixelBlock> block(std::in_place, width, height);
    const auto pixels = block->pixels();
    const std::span target(reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size_bytes());
    // The stream starts at byte 12, after eight bytes of mark and four of sizes.
    if (!decompressZlibInto(header.rest(), target)) {
        return std::nullopt;
    }
    return block;
}

}  // namespace platform
