/*
 * Picks a decoder by a file's first bytes. Every way of decoding ends in the same full reading,
 * which the others narrow to its pixels or to a shared bitmap.
 */
#include "platform/codec/picture.h"

#include "platform/codec/picture_formats.h"

namespace platform {
namespace {

constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;
constexpr std::string_view kPngMark = "\x89PNG";

bool isPng(ByteView file) {
    return asText(file).starts_with(kPngMark);
}

}  // namespace

bool isPictureSizeAllowed(std::int64_t width, std::int64_t height) {
    // The sides are checked before they are multiplied, so the product cannot overflow.
    return width > 0 && height > 0 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide &&
           width * height <= kMaxPixels;
}

std::shared_ptr<Bitmap> decodePicture(ByteView file) {
    auto pixels = decodePicturePixels(file);
    return pixels ? std::make_shared<Bitmap>(std::move(*pixels)) : nullptr;
}

std::optional<PixelBlock> decodePicturePixels(ByteView file) {
    return decodeFittedPixels(file, {});
}

std::optional<PixelBlock> decodeFittedPixels(ByteView file, const PictureFit& fit) {
    return readFittedPicture(file, fit).pixels;
}

PictureReading readFittedPicture(ByteView file, const PictureFit& fit) {
    // Whatever lacks the PNG mark, an empty file included, is left to the JPEG decoder to refuse.
    return isPng(file) ? decodePng(file, fit) : decodeJpeg(file, fit);
}

}  // namespace platform
