#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// It uses what the headers above declare.
#include <jpeglib.h>

#include "platform/codec/picture.h"
#include "platform/codec/picture_formats.h"
#include "platform/core/handle.h"

namespace platform {
namespace {

/// Each scan of a progressive file goes over the whole picture, and can be a few bytes long.
constexpr int kMaxScans = 64;
constexpr std::uint32_t kOneInEachColor = 0x010101;

/// One reading of a JPEG file, straight into the pixels of a bitmap.
class JpegReader {
public:
    JpegReader() {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = this;
        errors_.error_exit = giveUp;
        errors_.emit_message = onMessage;
        progress_.progress_monitor = onProgress;
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

    bool readHeader(ByteView file) {
        if (setjmp(escape_)) {
            return false;
        }
        jpeg_create_decompress(&jpeg_);
        jpeg_.progress = &progress_;
        jpeg_mem_src(&jpeg_, file.data(), file.size());
        jpeg_read_header(&jpeg_, TRUE);
        return true;
    }

    std::uint32_t width() const { return jpeg_.image_width; }
    std::uint32_t height() const { return jpeg_.image_height; }

    bool readPixels(std::span<std::uint32_t> pixels) {
        if (setjmp(escape_)) {
            return false;
        }
        jpeg_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&jpeg_);
        while (jpeg_.output_scanline < height()) {
            const std::size_t start = std::size_t{jpeg_.output_scanline} * width();
            auto* row = reinterpret_cast<JSAMPROW>(&pixels[start]);
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        return true;
    }

private:
    static JpegReader& of(j_common_ptr jpeg) {
        return *static_cast<JpegReader*>(jpeg->client_data);
    }

    static void giveUp(j_common_ptr jpeg) { std::longjmp(of(jpeg).escape_, 1); }

    /// A negative level warns of damaged data, which the library would paint grey.
    static void onMessage(j_common_ptr jpeg, int level) {
        if (level < 0) {
            giveUp(jpeg);
        }
    }

    static void onProgress(j_common_ptr jpeg) {
        if (of(jpeg).jpeg_.input_scan_number > kMaxScans) {
            giveUp(jpeg);
        }
    }

    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf escape_{};
};

std::uint32_t overWhite(std::uint32_t pixel) {
    const std::uint32_t clearness = 0xff - (pixel >> 24);
    return pixel + clearness * kOneInEachColor;
}

void writeRows(jpeg_compress_struct& jpeg, const Bitmap& bitmap) {
    std::vector<std::uint32_t> pixels(bitmap.width());
    auto* row = reinterpret_cast<JSAMPROW>(pixels.data());
    for (std::size_t start = 0; start < bitmap.pixels().size(); start += pixels.size()) {
        std::ranges::transform(bitmap.pixels().subspan(start, pixels.size()), pixels.begin(),
                               overWhite);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
}

}  // namespace

std::optional<PixelBlock> decodeJpeg(ByteView file) {
    JpegReader reader;
    if (!reader.readHeader(file) || !isPictureSizeAllowed(reader.width(), reader.height())) {
        return std::nullopt;
    }
    std::optional<PixelBlock> block(std::in_place, reader.width(), reader.height());
    if (!reader.readPixels(block->pixels())) {
        return std::nullopt;
    }
    return block;
}

Bytes encodeJpeg(const Bitmap& bitmap, int quality) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = bitmap.width();
    jpeg.image_height = bitmap.height();
    jpeg.input_components = sizeof(std::uint32_t);
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);

    jpeg_start_compress(&jpeg, TRUE);
    writeRows(jpeg, bitmap);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    const Handle<unsigned char, std::free> owned(buffer);
    return {buffer, buffer + size};
}

}  // namespace platform
