/*
 * Exercises the picture codecs from outside with round trips, with files held as Base64 text and
 * with files that are cut short or altered on purpose. Decoded pictures are compared as vectors of
 * premultiplied ARGB pixels, taken row by row through pixelsOf. The fit tests decode through
 * fitted and compare the result with a whole decode of the same file, or with pictures whose
 * pixels tell where they came from. PNG and ATF must match exactly, while colours that have been
 * through JPEG get a small tolerance.
 */
#include "platform/codec/picture.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "platform/codec/atf.h"
#include "platform/codec/base64.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A null bitmap gives an empty vector, so a failed decode is reported as a mismatch with the
// expected pixels and not as a crash.
std::vector<std::uint32_t> pixelsOf(const std::shared_ptr<Bitmap>& bitmap) {
    return bitmap ? std::vector(bitmap->pixels().begin(), bitmap->pixels().end())
                  : std::vector<std::uint32_t>();
}

TEST(Picture, PngAndAtfLoseNothing) {
    // In premultiplied ARGB no colour exceeds its alpha. Low alphas are the hard ones for a PNG,
    // which stores straight colours: at alpha 1 a colour can be 0 or 1, and these must survive as
    // 0 and 255.
    const std::uint32_t pixels[] = {0, 0xffff0000, 0xff0000ff, 0x80402010, 0x01010001, 0xfefdfe00};
    Bitmap bitmap(3, 2);
    std::ranges::copy(pixels, bitmap.editPixels().begin());

    for (const auto& copy : {decodePicture(encodePng(bitmap)), decodeAtf(encodeAtf(bitmap))}) {
        // This has to be an assertion and come first: a null copy fails it as an empty vector, and
        // the test stops before the width is read through the null pointer.
        ASSERT_THAT(pixelsOf(copy), ElementsAreArray(pixels));
        EXPECT_EQ(copy->width(), 3);
    }
}

TEST(Picture, ReadsAPaletteWithTransparencyAndDeepGrey) {
    const auto decoded = [](const char* file) {
        return pixelsOf(decodePicture(*decodeBase64(file)));
    };

    // Full red at alpha 0x80 is expected as 0x80800000, because 255 * 128 / 255 = 128 = 0x80.
    EXPECT_THAT(decoded("iVBORw0KGgoAAAANSUhEUgAAAAIAAAABAQMAAADO7O3JAAAABlBMVEX/AAAAAP9sof2O"
                        "AAAAAXRSTlOArV5bRgAAAApJREFUeNpjcAAAAEIAQYS/jmIAAAAASUVORK5CYII="),
                ElementsAre(0x80800000, 0xff0000ff));
    EXPECT_THAT(decoded("iVBORw0KGgoAAAANSUhEUgAAAAIAAAABEAAAAACB2fwVAAAADUlEQVR42mNoaPj/HwAG"
                        "ggL/bOBDIwAAAABJRU5ErkJggg=="),
                ElementsAre(0xff808080, 0xffffffff));
}

/// A PNG of 10 by 9 pixels, interlaced, and the same without interlacing.
constexpr const char* kInterlaced =
    "iVBORw0KGgoAAAANSUhEUgAAAAoAAAAJCAYAAAF8oY2FAAABaUlEQVR42g3BYWQVQAAH8H/ERJbi"
    "aZdL2WPyIr3ry2Wzp+R92EnP3PQhpa0zxtSNEbN7S8T7cCUe92Vsxug+xBF9aIxHZ46Ipi8Ru4u+"
    "RMSMsZn1+wH/JWAfyOik3HsBBSxC5XwS0LijtO4lnUfAgFEHbIBp/tJpfwSW9ZbLrdsAxyDj9LHi"
    "fMVx+TNxfQHwmGZerivvfzl/eDn51iMQ4JIAHhpgOQA/CnAehPffEry2ZHhzM/Cpg8LbN0E0fSK0"
    "XDPa7gQdLxZ9+ADE114J3/5s/PaJ4IcaxS8YkMzfiex/mzxQDbkzWfL+KkBxltC+64z23xO08lRR"
    "+trQ6ntHa18Crf9JlJ8qtHEFkLhBZGWcydqckI23Sspg5MxXJ9t/g+yeTtJfLXJzDLCYILY6z2yz"
    "K+zMB2XtN2PDP2e3zwS7dy3ZgbvFDs8CEc9JrDsWpz6K2P2uYtw1ce+ci0P1EO+3Uuw8K/HTm2Of"
    "o5ctVtxSLwAAAABJRU5ErkJggg==";
constexpr const char* kPlainTwin =
    "iVBORw0KGgoAAAANSUhEUgAAAAoAAAAJCAYAAAALpr0TAAABaElEQVR42g3Q0YcUQAAH4F8ciVyK"
    "dTdnUlpWNtJOL5PS6mQfGmllcg/pXNeII9cccZxmS8Q+zCWWeYkS0TzEED0Uy9I4Q0TnXo6jmegl"
    "4jjH0crt9yd8wAgBTjDgsgDuKOCxAV454EsANhOwV4AJgOIooQfPMTp+Q9DKoqJ01dDqB0fr3wJt"
    "/EmUHyq0eRrgOEX4+BXG6Zzg9SeK89eGt/qOy63A5/8lrqcK71wAJM4TWbnJZH1JyOZLJWUwcuG7"
    "k52/QfYOJ+nPFNm/BmhcJZreY5o/E1q+VVoPjLY/nfb/g47Hk86Xih7eBixuEVt9xGyrJ+zCR2Xt"
    "D2PDtrPrR4LdPZvs5PViLz4APO4TX3/OvHwnfOer8v6X8esHnB+eDL7WTL49W/zKKCJimcSGY3H+"
    "k4i9DRXjjom7x1ysNUKcaafYfVji5xdARpdk/p5lvSay/61yHjN5supyezrk7t2UB09L3nuzD7cq"
    "ly2TuZT6AAAAAElFTkSuQmCC";

// One file as Base64 and the pixels it must decode to, row by row from the top; the kind names the
// case in a failure.
struct PngCase {
    const char* kind;
    const char* file;
    std::vector<std::uint32_t> pixels;
};

// The expected colours are already multiplied by their alpha, so a fully clear pixel must come out
// as 0 whatever colour the file stores for it.
TEST(Picture, EveryKindOfPngGivesItsPixelsPremultiplied) {
    const PngCase cases[] = {
        {"opaque colours",
         "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAGElEQVR42mP4z8DAAMGMTMwNDgr/"
         "//8HADfPBuFdiH7PAAAAAElFTkSuQmCC",
         {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff010203, 0xff804020, 0xffffffff}},
        {"colours with alpha",
         "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAIUlEQVR42mP4z8Dw/0SKUQOXiByQ"
         "9f8/o0PDgX8MDAy+AIewCeImqDXQAAAAAElFTkSuQmCC",
         {0xffff0000, 0x80643219, 0x00000000, 0x01010101, 0xfe407fbf, 0x4d000000}},
        {"palette with transparency",
         "iVBORw0KGgoAAAANSUhEUgAAAAMAAAABAgMAAABmjvwnAAAACVBMVEX/AAAAAP8UyGRG+hDRAAAA"
         "AnRSTlOAAE0QVXMAAAAKSURBVHjaY5AAAAAaABmAAI67AAAAAElFTkSuQmCC",
         {0x80800000, 0x00000000, 0xff14c864}},
        {"grey in four bits",
         "iVBORw0KGgoAAAANSUhEUgAAAAQAAAABBAAAAAAZp70QAAAAC0lEQVR42mNgXQ8AALwAtRHl9XsA"
         "AAAASUVORK5CYII=",
         {0xff000000, 0xff555555, 0xffaaaaaa, 0xffffffff}},
        {"grey with alpha",
         "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAQAAABeK7cBAAAADUlEQVR42mNIMf7PAAAELAGXcGup"
         "DQAAAABJRU5ErkJggg==",
         {0x33141414, 0x00000000}},
        {"sixteen bits a channel",
         "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABEAYAAACksqPJAAAAGklEQVR42mP4/7+hgZHx/38hk393"
         "6v83MAAAUasJHc9pNGEAAAAASUVORK5CYII=",
         {0xffff8001, 0x80097f40}},
        {"colour key",
         "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAABnRSTlMACgAUAB7FNin/AAAAD0lE"
         "QVR42mPgEpHjEpEHAAGEAHol5HyRAAAAAElFTkSuQmCC",
         {0x00000000, 0xff0a141f}},
    };
    for (const auto& [kind, file, pixels] : cases) {
        EXPECT_THAT(pixelsOf(decodePicture(*decodeBase64(file))), ElementsAreArray(pixels)) << kind;
    }
}

TEST(Picture, AnInterlacedPngGivesWhatItsPlainTwinGives) {
    const auto interlaced = decodePicture(*decodeBase64(kInterlaced));
    const auto plain = decodePicture(*decodeBase64(kPlainTwin));

    // Two failed decodes would both give empty vectors and compare as equal, so the picture has to
    // exist before the comparison means anything.
    ASSERT_TRUE(interlaced);
    EXPECT_EQ(interlaced->width(), 10);
    EXPECT_EQ(pixelsOf(interlaced), pixelsOf(plain));
    // The last pixel of the 10 by 9 picture is also held against a fixed value, since the
    // comparison above would pass if both files were decoded wrongly in the same way.
    EXPECT_EQ(interlaced->pixel(9, 8), 0x9f8c8c9bU);
}

TEST(Picture, JpegShowsWhiteThroughWhatIsClear) {
    // JPEG works in blocks of at least 8 by 8, so 9 by 5 leaves partly filled blocks at the right
    // and bottom. The pixel read below is the last one, in that corner.
    const auto copy = decodePicture(encodeJpeg(Bitmap(9, 5, 0x80800000), 95));

    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->height(), 5);
    const std::uint32_t pixel = copy->pixel(8, 4);
    // JPEG has no alpha, so the colour is laid over white. Red is 0x80 plus the white that shows
    // through, 255 - 128 = 127, which makes 0xff; blue is 0 + 127 = 0x7f. The tolerance of 3
    // allows for the lossy compression.
    EXPECT_EQ(pixel >> 24, 0xffU);
    EXPECT_NEAR(pixel >> 16 & 0xff, 0xff, 3);
    EXPECT_NEAR(pixel & 0xff, 0x7f, 3);
}

/// A PNG whose header says that it is 900,000 pixels wide and high.
constexpr const char* kHugePng =
    "iVBORw0KGgoAAAANSUhEUgANu6AADbugCAYAAADQvZGPAAAACUlEQVR42mMAAAABAAGxDbaTAAAAAElFTkSuQmCC";

TEST(Picture, RefusesFilesThatAreCutShortOrTooLarge) {
    const Bitmap bitmap(32, 32, 0xff336699);
    // Each file goes with the function that reads it. The type of decodeAtf serves for
    // decodePicture too, so their signatures must stay alike.
    const std::pair<Bytes, decltype(&decodeAtf)> files[] = {{encodePng(bitmap), decodePicture},
                                                            {encodeJpeg(bitmap, 80), decodePicture},
                                                            {encodeAtf(bitmap), decodeAtf}};
    for (const auto& [file, decode] : files) {
        // The last bytes of a PNG file come after the picture.
        for (std::size_t size = 0; size + 12 < file.size(); ++size) {
            // A PNG ends with an IEND chunk of 12 bytes: length, type and checksum, four bytes
            // each. The longest piece tried is 13 bytes short, so it cuts into what comes before
            // that chunk. The loop adds 12 to the size and does not subtract it from the file's,
            // which keeps the unsigned arithmetic from wrapping.
            ASSERT_FALSE(decode(ByteView(file).first(size))) << size;
        }
    }
    // The claimed size alone is reason to refuse: 900,000 by 900,000 pixels of four bytes would
    // take more than 3 terabytes.
    EXPECT_FALSE(decodePicture(*decodeBase64(kHugePng)));
}

/// The JPEG file with the size in its frame's header changed to `side` by `side`.
Bytes withJpegSide(Bytes file, std::uint16_t side) {
    // A baseline frame is the marker ff c0, two bytes of length, one of precision, then the height
    // and the width, hence 5 and 7 counted from the marker. A progressive file has a different
    // marker, so the file given here must be baseline.
    constexpr std::string_view kFrame = "\xff\xc0";
    constexpr std::size_t kHeightAt = 5;
    constexpr std::size_t kWidthAt = 7;
    const std::size_t frame = asText(file).find(kFrame);
    for (const std::size_t at : {frame + kHeightAt, frame + kWidthAt}) {
        // JPEG stores sizes with the high byte first: 8192 is 0x2000 and is written as 20 00.
        file.at(at) = static_cast<std::uint8_t>(side >> 8);
        file.at(at + 1) = static_cast<std::uint8_t>(side);
    }
    return file;
}

/// The first bytes of the file, up to `count` past the start of its pixels: a PNG's first chunk
/// of pixels, or a JPEG's first scan.
Bytes cutInsideThePixels(const Bytes& file, std::string_view pixelsMark, std::size_t count) {
    // The count starts at the mark itself. With 0 the file ends just before the mark, and with 16
    // after "IDAT" it keeps the four letters and 12 bytes of data. The mark must occur in the
    // file.
    return {file.begin(),
            file.begin() + static_cast<std::ptrdiff_t>(asText(file).find(pixelsMark) + count)};
}

TEST(Picture, SaysWhyAFileGivesNoPicture) {
    constexpr std::size_t kPastTheMark = 16;
    constexpr std::uint16_t kPastTheBounds = 8192;
    const Bitmap bitmap(32, 32, 0xff336699);
    const Bytes png = encodePng(bitmap);
    const Bytes jpeg = encodeJpeg(bitmap, 80);
    const ByteView text = asBytes("no picture");
    const struct {
        const char* name;
        Bytes file;
        PictureFault fault;
        // Stands for both width and height, as each picture here is square; 0 where the reading
        // gives no size.
        std::int64_t side;
    } cases[] = {
        {"a PNG", png, PictureFault::None, 32},
        {"a JPEG", jpeg, PictureFault::None, 32},
        {"text", Bytes(text.begin(), text.end()), PictureFault::NotAPicture, 0},
        {"a PNG's header alone", cutInsideThePixels(png, "IDAT", 0), PictureFault::NotAPicture, 0},
        {"a PNG past the bounds", *decodeBase64(kHugePng), PictureFault::TooLarge, 900'000},
        {"a JPEG past the bounds", withJpegSide(jpeg, kPastTheBounds), PictureFault::TooLarge,
         kPastTheBounds},
        {"a PNG cut short", cutInsideThePixels(png, "IDAT", kPastTheMark), PictureFault::Damaged,
         32},
        {"a JPEG cut short", cutInsideThePixels(jpeg, "\xff\xda", kPastTheMark),
         PictureFault::Damaged, 32},
    };
    for (const auto& [name, file, fault, side] : cases) {
        // The size is expected even where the pixels are not: a damaged or too large file still
        // reports what its header says. A PNG that ends before its first chunk of pixels counts as
        // no picture, though, and its size stays 0.
        const PictureReading picture = readFittedPicture(file, {});
        EXPECT_EQ(picture.fault, fault) << name;
        EXPECT_EQ(picture.pixels.has_value(), fault == PictureFault::None) << name;
        EXPECT_EQ(picture.size.width, side) << name;
        EXPECT_EQ(picture.size.height, side) << name;
    }
}

/// Opaque, with its place in each pixel: x in red, y in green.
Bitmap placesPicture(int width, int height) {
    PixelBlock block(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The pixel at (3, 2) becomes 0xff030200. Each place has eight bits, so neither side
            // may exceed 256; a larger y would spill into red.
            block.pixels()[static_cast<std::size_t>(y) * width + x] =
                0xff000000 | static_cast<std::uint32_t>(x) << 16 |
                static_cast<std::uint32_t>(y) << 8;
        }
    }
    return Bitmap(std::move(block));
}

/// The pixels of the top-left `width` by `height` of the picture.
std::vector<std::uint32_t> cornerOf(const Bitmap& picture, int width, int height) {
    // Collects row by row from the top, the order that pixelsOf gives, so that the two can be
    // compared. The corner must lie within the picture.
    std::vector<std::uint32_t> corner;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            corner.push_back(picture.pixel(x, y));
        }
    }
    return corner;
}

/// Whether each colour of each pixel is within `tolerance` of the other's.
bool nearlyEqual(const std::vector<std::uint32_t>& some, const std::vector<std::uint32_t>& others,
                 int tolerance) {
    // Ranges of different lengths are unequal, so the empty vector of a failed decode does not
    // pass for near to a filled one.
    return std::ranges::equal(some, others, [tolerance](std::uint32_t one, std::uint32_t other) {
        for (int shift = 0; shift < 32; shift += 8) {
            // Both are made signed first, because an unsigned difference would wrap: 0x66 against
            // 0x69 has to give -3. The shifts from 0 to 24 take in alpha as well.
            const int difference =
                static_cast<int>(one >> shift & 0xff) - static_cast<int>(other >> shift & 0xff);
            if (std::abs(difference) > tolerance) {
                return false;
            }
        }
        return true;
    });
}

std::shared_ptr<Bitmap> fitted(const Bytes& file, const PictureFit& fit) {
    // Failure is passed on as null, which lets the tests treat a fitted picture just like one from
    // decodePicture.
    auto pixels = decodeFittedPixels(file, fit);
    return pixels ? std::make_shared<Bitmap>(std::move(*pixels)) : nullptr;
}

TEST(Picture, AFitKeepsTheTopLeftOfAPictureThatIsShownAtItsOwnSize) {
    const Bitmap places = placesPicture(40, 30);
    const struct {
        const char* kind;
        Bytes file;
        // How far a colour of the corner may lie from the whole decode. Both sides read the same
        // file, so the loss in encoding does not count; the 4 is for differences between decoding
        // a part and decoding the whole.
        int tolerance;
    } files[] = {
        {"png", encodePng(places), 0},
        {"interlaced png", *decodeBase64(kInterlaced), 0},
        {"jpeg", encodeJpeg(places, 100), 4},
        {"progressive jpeg", encodeJpeg(places, 100, true), 4},
    };
    for (const auto& [kind, file, tolerance] : files) {
        const auto whole = decodePicture(file);
        ASSERT_TRUE(whole) << kind;
        // No way is named, so the fit's default applies, which cuts and does not scale. A corner
        // of 7 by 5 ends inside an 8 by 8 block of a JPEG and inside the 8 by 8 pattern of an
        // interlaced PNG.
        const auto corner = fitted(file, {.width = 7, .height = 5});
        ASSERT_TRUE(corner) << kind;
        EXPECT_EQ(corner->width(), 7) << kind;
        EXPECT_EQ(corner->height(), 5) << kind;
        EXPECT_TRUE(nearlyEqual(pixelsOf(corner), cornerOf(*whole, 7, 5), tolerance)) << kind;

        const auto roomy = fitted(file, {.width = 100, .height = 100});
        EXPECT_EQ(pixelsOf(roomy), pixelsOf(whole)) << kind << ": a larger fit keeps it whole";
    }
}

TEST(Picture, AFitScalesDownAPictureThatIsDrawnStretched) {
    constexpr auto kShrink = PictureFit::Way::Shrink;
    // Going from 8 by 6 to 4 by 3 joins pixels two by two. The kept pixel (3, 2) comes from x 6
    // and 7 and y 4 and 5, whose means 6.5 and 4.5 become 7 and 5.
    const auto halved = fitted(encodePng(placesPicture(8, 6)), {4, 3, kShrink});
    ASSERT_TRUE(halved);
    EXPECT_EQ(halved->width(), 4);
    EXPECT_EQ(halved->height(), 3);
    // Each kept pixel is the mean of four, whose places average to a half, rounded up.
    EXPECT_EQ(halved->pixel(3, 2), 0xff070500U);

    // From 10 by 9 to 5 by 3 the picture shrinks by 2 across but by 3 down, so mixing up the two
    // directions would show.
    const auto interlaced = fitted(*decodeBase64(kInterlaced), {5, 3, kShrink});
    EXPECT_EQ(pixelsOf(interlaced), pixelsOf(fitted(*decodeBase64(kPlainTwin), {5, 3, kShrink})));

    const auto small = fitted(encodePng(placesPicture(3, 2)), {140, 140, kShrink});
    EXPECT_EQ(pixelsOf(small), pixelsOf(decodePicture(encodePng(placesPicture(3, 2)))))
        << "a smaller picture is kept as it is";

    for (const bool progressive : {false, true}) {
        // The fit does not keep the proportions, and 200 / 9 is not whole, so the source rows
        // cannot be shared out evenly. A picture of one colour must keep that colour however they
        // are shared.
        const auto jpeg =
            fitted(encodeJpeg(Bitmap(300, 200, 0xff336699), 95, progressive), {10, 9, kShrink});
        ASSERT_TRUE(jpeg);
        EXPECT_EQ(jpeg->width(), 10);
        EXPECT_EQ(jpeg->height(), 9);
        EXPECT_TRUE(nearlyEqual(pixelsOf(jpeg), std::vector<std::uint32_t>(90, 0xff336699), 3));
    }
}

}  // namespace
}  // namespace platform
