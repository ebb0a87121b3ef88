#include <algorithm>
#include <new>

#include <png.h>

#include "platform/codec/byte_reader.h"
#include "platform/codec/picture.h"
#include "platform/codec/picture_formats.h"

namespace platform {
namespace {

constexpr std::uint32_t kOpaque = 255;
constexpr int kAlphaShift = 24;

/// The pixel with each of its colours changed by `convert(colour, alpha)`.
template <class Convert>
std::uint32_t withColors(std::uint32_t pixel, Convert convert) {
    const std::uint32_t alpha = pixel >> kAlphaShift;
    if (alpha == kOpaque || alpha == 0) {
        return alpha == 0 ? 0 : pixel;
    }
    const auto channel = [&](int shift) { return convert(pixel >> shift & 0xff, alpha) << shift; };
    return alpha << kAlphaShift | channel(16) | channel(8) | channel(0);
}

std::uint32_t premultiplied(std::uint32_t pixel) {
    return withColors(pixel, [](std::uint32_t color, std::uint32_t alpha) {
        return (color * alpha + kOpaque / 2) / kOpaque;
    });
}

std::uint32_t unmultiplied(std::uint32_t pixel) {
    return withColors(pixel, [](std::uint32_t color, std::uint32_t alpha) {
        return std::min(kOpaque, (color * kOpaque + alpha / 2) / alpha);
    });
}

/// One reading of a PNG file, row by row into the rows of a picture.
class PngReader {
public:
    explicit PngReader(ByteView file)
        : file_(file),
          png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning)),
          info_(png_create_info_struct(png_)) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool readHeader() {
        if (!info_) {
            return false;
        }
        if (setjmp(png_jmpbuf(png_))) {
            return false;
        }
        png_set_read_fn(png_, &file_, onRead);
        // Notes and colour profiles are compressed too, and could unfold to any size.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        // Each chunk's own checksum already guards the compressed pixels, and the second sum
        // over what they unfold to took about a seventh of the time.
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(png_, info_);
        return true;
    }

    std::uint32_t width() const { return png_get_image_width(png_, info_); }
    std::uint32_t height() const { return png_get_image_height(png_, info_); }

    bool readPixels(PictureRows& rows) {
        if (setjmp(png_jmpbuf(png_))) {
            return false;
        }
        readRows(rows);
        return true;
    }

private:
    static void onError(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    static void onWarning(png_structp /*png*/, png_const_charp /*message*/) {}

    static void onRead(png_structp png, png_bytep target, std::size_t count) {
        auto& file = *static_cast<ByteReader*>(png_get_io_ptr(png));
        std::ranges::copy(file.take(count), target);
        if (!file.ok()) {
            png_error(png, "cut short");
        }
    }

    /// Each row is premultiplied as soon as it is whole, while it is still in the cache: in the
    /// last pass of an interlaced file, when every other pass has been through it. Reading ends
    /// with the last row that is kept.
    void readRows(PictureRows& rows) {
        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, kOpaque, PNG_FILLER_AFTER);
        png_set_bgr(png_);
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        const int height = static_cast<int>(this->height());
        for (int pass = 0; pass < passes; ++pass) {
            const bool last = pass == passes - 1;
            for (int y = 0; y < height; ++y) {
                const auto row = passes == 1 ? rows.row(y) : rows.heldRow(y);
                png_read_row(png_, reinterpret_cast<png_bytep>(row.data()), nullptr);
                if (!last) {
                    continue;
                }
                std::ranges::transform(row, row.begin(), premultiplied);
                if (!rows.take(y, row)) {
                    return;
                }
            }
        }
    }

    ByteReader file_;
    png_structp png_;
    png_infop info_;
};

}  // namespace

PictureReading decodePng(ByteView file, const PictureFit& fit) {
    PngReader reader(file);
    if (!reader.readHeader()) {
        return {.fault = PictureFault::NotAPicture};
    }
    const PictureSize size{reader.width(), reader.height()};
    if (!isPictureSizeAllowed(size.width, size.height)) {
        return {.fault = PictureFault::TooLarge, .size = size};
    }
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    PictureRows rows(width, height, PictureRows::keptSize(width, height, fit), fit.way);
    if (!reader.readPixels(rows)) {
        return {.fault = PictureFault::Damaged, .size = size};
    }
    return {.pixels = rows.finish(), .size = size};
}

Bytes encodePng(const Bitmap& bitmap) {
    std::vector<std::uint32_t> pixels(bitmap.pixels().size());
    std::ranges::transform(bitmap.pixels(), pixels.begin(), unmultiplied);

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width()),
                    .height = static_cast<png_uint_32>(bitmap.height()),
                    .format = PNG_FORMAT_BGRA,
                    // No row filters: a somewhat larger file, but written and read much faster.
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::bad_alloc();
    }
    file.resize(size);
    file.shrink_to_fit();
    return file;
}

}  // namespace platform
