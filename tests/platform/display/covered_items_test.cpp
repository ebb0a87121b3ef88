/*
 * Checks which draw items may be left out because a later one hides them. The cases draw a small
 * spinner, then a possible cover, and look at whether one or two items remain after
 * leaveOutCovered. An item hides others when it is opaque, upright and covers them wholly; where
 * there is doubt, as with smoothing at the edge of a texture, both must stay. The last test draws
 * a list with and without the hidden items and compares the pixels.
 */
#include "platform/display/covered_items.h"

#include <functional>

#include <gmock/gmock.h>

#include "platform/core/run.h"
#include "platform/display/pictures.h"

namespace platform {
namespace {

constexpr std::uint32_t kOpaqueRed = 0xFFFF0000;
constexpr std::uint32_t kClear = 0;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kGreen = 0x00FF00;

/// A small item that changes from frame to frame, such as a turning spinner.
void drawSpinner(DrawList& list, Rgb color) {
    // Fills the square from (10, 10) to (30, 30), which the positions and sizes of the covers
    // below are chosen around.
    drawColor(list, {.transform = Matrix::translation(10, 10)}, 20, 20, color);
}

std::shared_ptr<Bitmap> opaqueBitmap(int side) {
    return std::make_shared<Bitmap>(side, side, kOpaqueRed);
}

/// An opaque bitmap of that size with one clear pixel at (x, y).
std::shared_ptr<Bitmap> withClearPixel(int side, int x, int y) {
    auto bitmap = opaqueBitmap(side);
    // Pixels lie row by row, so (4, 4) in a bitmap of side 5 is at index 24, the last one.
    bitmap->editPixels()[static_cast<std::size_t>(y) * side + x] = kClear;
    return bitmap;
}

/// The answers about bitmaps are kept for the run.
class CoveredItems : public testing::Test {
protected:
    platform::Run run;
};

struct CoverCase {
    const char* name;
    std::function<void(DrawList&)> drawCover;
    bool hides;
};

void drawPlain(DrawList& list, const DrawState& state, double side) {
    drawColor(list, state, side, side, kBlue);
}

// The spinner starts at 10, so a cover that starts at 11 leaves a strip one pixel wide, and one
// that starts at 10.5 covers half of the first pixel. Either is enough to keep the spinner.
const CoverCase kCases[] = {
    {"an opaque colour over it", [](DrawList& list) { drawPlain(list, {}, 100); }, true},
    {"an opaque colour clipped to just around it",
     [](DrawList& list) {
         drawPlain(list, {.clip = Rect{10, 10, 20, 20}}, 100);
     },
     true},
    {"one that leaves a strip of it",
     [](DrawList& list) { drawPlain(list, {.transform = Matrix::translation(11, 0)}, 100); },
     false},
    {"one whose edge only half covers a pixel of it",
     [](DrawList& list) { drawPlain(list, {.transform = Matrix::translation(10.5, 10.5)}, 21); },
     false},
    {"a translucent colour", [](DrawList& list) { drawPlain(list, {.alpha = 0.99}, 100); }, false},
    {"an added colour", [](DrawList& list) { drawPlain(list, {.blend = BlendMode::Add}, 100); },
     false},
    {"a multiplied colour",
     [](DrawList& list) { drawPlain(list, {.blend = BlendMode::Multiply}, 100); }, false},
    {"a turned colour",
     [](DrawList& list) {
         // Even turned, this square of side 200 lies over the whole spinner; the turn alone is
         // what keeps it from counting as a cover.
         drawPlain(list, {.transform = Matrix::rotation(0.1).then(Matrix::translation(-20, -20))},
                   200);
     },
     false},
    {"an opaque bitmap, stretched and tinted",
     [](DrawList& list) {
         // Three pixels stretched by 40 reach 120, well past the spinner. The tint changes the
         // colour but not the opacity.
         drawTexture(list, {.transform = Matrix::scaling(40, 40)},
                     Texture::fromBitmap(opaqueBitmap(3)), kGreen);
     },
     true},
    {"a bitmap with one clear pixel",
     [](DrawList& list) {
         // The clear pixel lands on 80 to 100, away from the spinner, and still the bitmap does
         // not count as a cover: its opacity is judged as a whole.
         drawTexture(list, {.transform = Matrix::scaling(20, 20)},
                     Texture::fromBitmap(withClearPixel(5, 4, 4)));
     },
     false},
    {"an opaque part of a bitmap whose clear neighbour smoothing may read",
     [](DrawList& list) {
         Texture part = Texture::fromBitmap(withClearPixel(6, 5, 2));
         // Takes columns 0 to 4, right beside the clear pixel in column 5. Smoothing at the right
         // edge may blend that one in, so the part is not surely opaque.
         part.region = {0, 0, 5, 6};
         drawTexture(list, {.transform = Matrix::scaling(20, 20)}, part);
     },
     false},
    {"an opaque part of a bitmap with clear pixels further off",
     [](DrawList& list) {
         Texture part = Texture::fromBitmap(withClearPixel(7, 6, 2));
         // Column 5 lies between this part and the clear pixel in column 6, too far for smoothing
         // to reach.
         part.region = {0, 0, 5, 7};
         drawTexture(list, {.transform = Matrix::scaling(20, 20)}, part);
     },
     true},
};

TEST_F(CoveredItems, OnlyWhatAnOpaqueItemWhollyCoversIsLeftOut) {
    for (const CoverCase& test : kCases) {
        DrawList list;
        drawSpinner(list, kGreen);
        test.drawCover(list);
        // A copy, since the list is changed next; the cover itself must come through as the last
        // item, unaltered.
        const DrawItem cover = list.back();

        leaveOutCovered(list);

        EXPECT_EQ(list.size(), test.hides ? 1U : 2U) << test.name;
        EXPECT_EQ(list.back(), cover) << test.name;
    }
}

TEST_F(CoveredItems, AChangeUnderAnOpaqueItemIsNoChangeOfTheList) {
    const auto frameWithSpinner = [](Rgb spinner) {
        // Of the four items the second blue square hides the first one and the spinner whose
        // colour varies, so two remain and both frames compare as equal.
        DrawList list;
        drawColor(list, {}, 100, 100, kBlue);
        drawSpinner(list, spinner);
        drawColor(list, {}, 100, 100, kBlue);
        drawSpinner(list, kBlue);
        leaveOutCovered(list);
        return list;
    };
    EXPECT_EQ(frameWithSpinner(kGreen), frameWithSpinner(kBlue));
    EXPECT_EQ(frameWithSpinner(kGreen).size(), 2U) << "what lies above the cover stays";
}

TEST_F(CoveredItems, LeavingOutChangesNoPixel) {
    DrawList list;
    drawColor(list, {}, 64, 64, kGreen);
    // This texture spans 3.3 to 19.3 across and 4.7 to 20.7 down, inside the blue square drawn
    // next, so at least this item is left out. The odd offsets make edges fall between pixels,
    // where a wrong choice would change the picture.
    drawTexture(list, {.transform = Matrix::scaling(2, 2).then(Matrix::translation(3.3, 4.7))},
                Texture::fromBitmap(withClearPixel(8, 3, 3)));
    drawColor(list, {.transform = Matrix::translation(0.4, 0.6)}, 30, 30, kBlue);
    drawSpinner(list, kGreen);
    drawColor(list, {.transform = Matrix::translation(20, 20), .alpha = 0.5}, 30, 30, kBlue);
    DrawList culled = list;

    leaveOutCovered(culled);

    EXPECT_LT(culled.size(), list.size());
    EXPECT_THAT(pictureOf(culled, 64, 64)->pixels(),
                testing::ElementsAreArray(pictureOf(list, 64, 64)->pixels()));
}

}  // namespace
}  // namespace platform
