#include "platform/codec/picture.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "platform/codec/atf.h"
#include "platform/codec/base64.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<std::uint32_t> pixelsOf(const std::shared_ptr<Bitmap>& bitmap) {
    return bitmap ? std::vector(bitmap->pixels().begin(), bitmap->pixels().end())
                  : std::vector<std::uint32_t>();
}

TEST(Picture, PngAndAtfLoseNothing) {
    const std::uint32_t pixels[] = {0, 0xffff0000, 0xff0000ff, 0x80402010, 0x01010001, 0xfefdfe00};
    Bitmap bitmap(3, 2);
    std::ranges::copy(pixels, bitmap.editPixels().begin());

    for (const auto& copy : {decodePicture(encodePng(bitmap)), decodeAtf(encodeAtf(bitmap))}) {
        ASSERT_THAT(pixelsOf(copy), ElementsAreArray(pixels));
        EXPECT_EQ(copy->width(), 3);
    }
}

TEST(Picture, ReadsAPaletteWithTransparencyAndDeepGrey) {
    const auto decoded = [](const char* file) {
        return pixelsOf(decodePicture(*decodeBase64(file)));
    };

    EXPECT_THAT(decoded("iVBORw0KGgoAAAANSUhEUgAAAAIAAAABAQMAAADO7O3JAAAABlBMVEX/AAAAAP9sof2O"
                        "AAAAAXRSTlOArV5bRgAAAApJREFUeNpjcAAAAEIAQYS/jmIAAAAASUVORK5CYII="),
                ElementsAre(0x80800000, 0xff0000ff));
    EXPECT_THAT(decoded("iVBORw0KGgoAAAANSUhEUgAAAAIAAAABEAAAAACB2fwVAAAADUlEQVR42mNoaPj/HwAG"
                        "ggL/bOBDIwAAAABJRU5ErkJggg=="),
                ElementsAre(0xff808080, 0xffffffff));
}

TEST(Picture, JpegShowsWhiteThroughWhatIsClear) {
    const auto copy = decodePicture(encodeJpeg(Bitmap(9, 5, 0x80800000), 95));

    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->height(), 5);
    const std::uint32_t pixel = copy->pixel(8, 4);
    EXPECT_EQ(pixel >> 24, 0xffU);
    EXPECT_NEAR(pixel >> 16 & 0xff, 0xff, 3);
    EXPECT_NEAR(pixel & 0xff, 0x7f, 3);
}

TEST(Picture, RefusesFilesThatAreCutShortOrTooLarge) {
    const Bitmap bitmap(32, 32, 0xff336699);
    const std::pair<Bytes, decltype(&decodeAtf)> files[] = {{encodePng(bitmap), decodePicture},
                                                            {encodeJpeg(bitmap, 80), decodePicture},
                                                            {encodeAtf(bitmap), decodeAtf}};
    for (const auto& [file, decode] : files) {
        // The last bytes of a PNG file come after the picture.
        for (std::size_t size = 0; size + 12 < file.size(); ++size) {
            ASSERT_FALSE(decode(ByteView(file).first(size))) << size;
        }
    }
    EXPECT_FALSE(decodePicture(
        *decodeBase64("iVBORw0KGgoAAAANSUhEUgANu6AADbugCAYAAADQvZGPAAAACUlEQVR42mMAAAABAAGx"
                      "DbaTAAAAAElFTkSuQmCC")));
}

}  // namespace
}  // namespace platform
