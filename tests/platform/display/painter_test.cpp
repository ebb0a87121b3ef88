/*
 * Paints draw lists into small bitmaps and compares exact pixels, then checks the areas that
 * damagedAreas reports between two lists. Pixels are premultiplied ARGB. Edges are not smoothed,
 * so a pixel is either covered or not, and a test can demand that a whole picture consist of one
 * or two values.
 */
#include "platform/display/painter.h"

#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/display/pictures.h"

namespace platform {
namespace {

using testing::AnyOf;
using testing::Each;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;

Texture plain(int side, std::uint32_t pixel) {
    return Texture::fromBitmap(std::make_shared<Bitmap>(side, side, pixel));
}

std::vector<std::uint32_t> pixelsOf(const Bitmap& bitmap) {
    return {bitmap.pixels().begin(), bitmap.pixels().end()};
}

TEST(Painter, TintsFadesAndBlends) {
    // Red is 0x80 painted over 0x40. Faded, it is 0.2 * 128 + 0.8 * 64 = 76.8, so 0x4D; added,
    // 0xC0, while green would pass 0xFF and stops there; multiplied, 128 * 64 / 255, so 0x20.
    const struct {
        const char* name;
        Rgb tint;
        double alpha;
        BlendMode blend;
        std::uint32_t expected;
    } kCases[] = {
        {"normal", kWhite, 1, BlendMode::Normal, 0xFF80FF00},
        {"tinted", 0xFF8000, 1, BlendMode::Normal, 0xFF808000},
        {"faded", kWhite, 0.2, BlendMode::Normal, 0xFF4D6633},
        {"added", kWhite, 1, BlendMode::Add, 0xFFC0FF40},
        {"multiplied", kWhite, 1, BlendMode::Multiply, 0xFF204000},
    };
    for (const auto& test : kCases) {
        DrawList list;
        drawTexture(list, {.alpha = test.alpha, .blend = test.blend}, plain(1, 0xFF80FF00),
                    test.tint);
        Bitmap target(1, 1, 0xFF404040);
        paint(list, target);
        EXPECT_EQ(target.pixel(0, 0), test.expected) << test.name;
    }
}

TEST(Painter, KeepsInsideTheClip) {
    DrawList list;
    drawColor(list, {.clip = Rect{2, 3, 4, 5}}, 20, 20, kWhite);
    EXPECT_EQ(inkOf(*pictureOf(list, 20, 20)), (Rect{2, 3, 4, 5}));
}

TEST(Painter, NeighboursInAnAtlasDoNotBleedIn) {
    auto atlas = std::make_shared<Bitmap>(24, 24, kRed);
    // The green square has red on all sides, so a sample taken from beyond the region shows up as
    // red.
    paint(std::make_shared<Bitmap>(8, 8, kGreen), *atlas, Matrix::translation(8, 8));
    Texture middle = Texture::fromBitmap(atlas);
    middle.region = {8, 8, 8, 8};
    for (const Matrix& map : {Matrix::scaling(2.7, 2.7), Matrix::scaling(0.3, 0.3),
                              Matrix::scaling(-1, 1), Matrix::rotation(0.5)}) {
        DrawList list;
        // The fractional offset puts edges between pixels. It also keeps the mirrored copy, which
        // runs from x = 2.3 to 10.3, inside the picture.
        drawTexture(list, {.transform = map.then(Matrix::translation(10.3, 5.6))}, middle);
        const auto pixels = pixelsOf(*pictureOf(list, 40, 40));
        EXPECT_THAT(pixels, Each(AnyOf(0, kGreen)));
        // A picture with nothing in it would pass the check above.
        EXPECT_THAT(pixels, testing::Contains(kGreen));
    }
}

TEST(Painter, AbuttingItemsNeitherGapNorOverlap) {
    // Being half clear, it betrays both faults: a gap leaves 0, and a pixel painted twice comes to
    // about 0xC0.
    constexpr std::uint32_t kVeil = 0x80808080;
    // The grid is 100 units wide, still 61 pixels at the smallest scale, and so covers the
    // picture. Turned about its corner, it would leave the picture's top right bare without the
    // shift up by 30.
    for (const Matrix& view : {Matrix::scaling(0.75, 0.75), Matrix::scaling(0.61, 0.61),
                               Matrix::rotation(0.3).then(Matrix::translation(0, -30))}) {
        DrawList list;
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                const Matrix place = Matrix::translation(column * 10, row * 10);
                drawTexture(list, {.transform = place.then(view)}, plain(10, kVeil));
            }
        }
        EXPECT_THAT(pixelsOf(*pictureOf(list, 40, 40)), Each(kVeil));
    }
}

TEST(Painter, SurvivesNumbersOutOfAllRange) {
    for (const double wild :
         {kNotANumber, std::numeric_limits<double>::infinity(), 1e300, 1e-300, 0.0}) {
        DrawList list;
        for (const Matrix& map : {Matrix::scaling(wild, wild), Matrix::translation(wild, -wild),
                                  Matrix{1, wild, 1, 1, 0, 0}}) {
            const Texture texture = plain(4, kRed);
            // Both items are put together by hand, without drawTexture. The second also asks for a
            // region far larger than its 4 by 4 bitmap.
            list.push_back(
                {texture.bitmap, 0, texture.region, kWhite, {.transform = map, .alpha = wild}});
            list.push_back({texture.bitmap, 0, {wild, 0, 400, 400}, kWhite, {.transform = map}});
        }
        EXPECT_THAT(pixelsOf(*pictureOf(list, 8, 8)), Each(AnyOf(0, kRed)));
        for (const Rect& area : damagedAreas({}, list, 8, 8)) {
            // An area equal to its own intersection with the picture lies wholly inside it.
            EXPECT_EQ(area, area.intersection({0, 0, 8, 8}));
        }
    }
}

TEST(Painter, RepaintingTheDamageGivesTheWholeNewPicture) {
    constexpr int kSide = 128;
    // The fixed seed gives the same lists on every run, so a failing frame can be repeated.
    Random random(7);
    const auto anyItem = [&] {
        DrawList one;
        // The factor 0 or 1 leaves about half of the items unturned.
        const Matrix place =
            Matrix::rotation(random.below(2) * random.next())
                .then(Matrix::translation(random.next() * kSide, random.next() * kSide));
        drawTexture(one, {.transform = place, .alpha = 0.7}, plain(14, 0xFFFFFFFF),
                    random.below(kWhite));
        return one.front();
    };
    // The items are see-through, so painting over old pixels without clearing them, or painting a
    // spot twice, would differ from the fresh picture.
    const auto repaint = [](const DrawList& list, Bitmap& screen, const std::vector<Rect>& areas) {
        paint(list, {screen.editPixels().data(), kSide, kSide, kSide}, areas);
    };
    const std::vector<Rect> whole{{0, 0, kSide, kSide}};
    DrawList shown(30);
    std::ranges::generate(shown, anyItem);
    Bitmap screen(kSide, kSide);
    repaint(shown, screen, whole);
    for (int frame = 0; frame < 30; ++frame) {
        DrawList next = shown;
        // Erasing leaves 29 items, so an insertion index from 0 to 29 is valid, 29 being the end.
        // The list is 30 long again for the swap.
        next.erase(next.begin() + random.below(30));
        next.insert(next.begin() + random.below(30), anyItem());
        std::swap(next[random.below(30)], next[random.below(30)]);
        // The screen is painted whole just once, before the loop. Whatever the areas of one frame
        // miss therefore stays on it and fails the comparison.
        repaint(next, screen, damagedAreas(shown, next, kSide, kSide));
        Bitmap fresh(kSide, kSide);
        repaint(next, fresh, whole);
        ASSERT_TRUE(std::ranges::equal(screen.pixels(), fresh.pixels())) << "frame " << frame;
        shown = next;
    }
}

TEST(Painter, OnlyWhatChangedIsDamaged) {
    DrawList before;
    drawColor(before, {}, 512, 512, kBlack);
    drawColor(before, {.transform = Matrix::translation(35, 35)}, 8, 8, kWhite);
    drawColor(before, {.alpha = 0.5}, 512, 512, kBlack);
    EXPECT_TRUE(damagedAreas(before, before, 512, 512).empty());
    DrawList after = before;
    // The square covers 35 to 43 before and 36 to 44 after; the reported area, 32 to 48, takes in
    // both. The large items under and over it are unchanged and add nothing.
    after[1].state.transform.tx += 1;
    EXPECT_THAT(damagedAreas(before, after, 512, 512), testing::ElementsAre(Rect{32, 32, 16, 16}));
}

TEST(Painter, TrimsClearMargins) {
    Bitmap picture(9, 9);
    // A wholly clear picture becomes a single clear pixel, not an empty bitmap.
    EXPECT_THAT(pixelsOf(*trimmed(picture)), testing::ElementsAre(0));
    // Red is at (4, 2) and green at (3, 3), so the smallest box is 2 by 2 with its other two
    // corners clear.
    picture.editPixels()[2 * 9 + 4] = kRed;
    picture.editPixels()[3 * 9 + 3] = kGreen;
    EXPECT_THAT(pixelsOf(*trimmed(picture)), testing::ElementsAre(0, kRed, kGreen, 0));
}

}  // namespace
}  // namespace platform
