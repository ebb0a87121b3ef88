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
constexpr unsigned int kScaleDenominators[] = {8, 4, 2};
constexpr std::uint32_t kOneInEachColor = 0x010101;

/// One reading of a JPEG file, row by row into the rows of a picture.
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
        // Past this, a progressive file's coefficients are refused rather than held.
        jpeg_.mem->max_memory_to_use = kMaxDecodingBytes;
        jpeg_.progress = &progress_;
        jpeg_mem_src(&jpeg_, file.data(), file.size());
        jpeg_read_header(&jpeg_, TRUE);
        return true;
    }

    std::uint32_t width() const { return jpeg_.image_width; }
    std::uint32_t height() const { return jpeg_.image_height; }

    /// Lets the library scale the picture down by a half, a quarter or an eighth as it decodes,
    /// the most that still leaves at least `kept`.
    void scaleDownTo(PictureSize kept) {
        for (const unsigned int denominator : kScaleDenominators) {
            if (scaled(width(), denominator) >= kept.width &&
                scaled(height(), denominator) >= kept.height) {
                jpeg_.scale_num = 1;
                jpeg_.scale_denom = denominator;
                return;
            }
        }
    }

    /// Reads the rows into `rows`, made once the decoded size is known by `makeRows`: as far as
    /// the rows want them, and no wider than `keptWidth` where the file allows.
    template <class MakeRows>
    std::optional<PixelBlock> readPixels(std::uint32_t keptWidth, MakeRows makeRows) {
        std::optional<PictureRows> rows;
        if (!start(keptWidth) ||
            !readRows(rows.emplace(makeRows(jpeg_.output_width, jpeg_.output_height)))) {
            return std::nullopt;
        }
        return rows->finish();
    }

private:
    static std::uint32_t scaled(std::uint32_t side, unsigned int denominator) {
        return (side + denominator - 1) / denominator;
    }

    /// Starts decoding, cut from the left to no wider than the library's blocks allow above
    /// `keptWidth`.
    bool start(std::uint32_t keptWidth) {
        if (setjmp(escape_)) {
            return false;
        }
        jpeg_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&jpeg_);
        if (keptWidth < jpeg_.output_width) {
            JDIMENSION left = 0;
            JDIMENSION width = keptWidth;
            jpeg_crop_scanline(&jpeg_, &left, &width);
        }
        return true;
    }

    bool readRows(PictureRows& rows) {
        if (setjmp(escape_)) {
            return false;
        }
        const auto height = static_cast<int>(jpeg_.output_height);
        for (int y = 0; y < height; ++y) {
            const auto row = rows.row(y);
            auto* samples = reinterpret_cast<JSAMPROW>(row.data());
            jpeg_read_scanlines(&jpeg_, &samples, 1);
            if (!rows.take(y, row)) {
                break;
            }
        }
        return true;
    }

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

PictureReading decodeJpeg(ByteView file, const PictureFit& fit) {
    JpegReader reader;
    if (!reader.readHeader(file)) {
        return {.fault = PictureFault::NotAPicture};
    }
    const PictureSize size{reader.width(), reader.height()};
    if (!isPictureSizeAllowed(size.width, size.height)) {
        return {.fault = PictureFault::TooLarge, .size = size};
    }
    const PictureSize kept = PictureRows::keptSize(size.width, size.height, fit);
    const bool cropping = fit.way == PictureFit::Way::Crop;
    if (!cropping) {
        reader.scaleDownTo(kept);
    }
    auto pixels = reader.readPixels(
        cropping ? static_cast<std::uint32_t>(kept.width) : reader.width(),
        [&](std::uint32_t width, std::uint32_t height) {
            return PictureRows(static_cast<int>(width), static_cast<int>(height), kept, fit.way);
        });
    const PictureFault fault = pixels ? PictureFault::None : PictureFault::Damaged;
    return {.pixels = std::move(pixels), .fault = fault, .size = size};
}

Bytes encodeJpeg(const Bitmap& bitmap, int quality, bool progressive) {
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
    if (progressive) {
        jpeg_simple_progression(&jpeg);
    }

    jpeg_start_compress(&jpeg, TRUE);
    writeRows(jpeg, bitmap);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    const Handle<unsigned char, std::free> owned(buffer);
    return {buffer, buffer + size};
}

}  // namespace platform
