/*
 * Draws one coloured square with filters or brightness into a small bitmap and reads its pixels
 * back. The square is altered in place, so a change made early in a test still holds further down.
 */
#include "platform/display/effect_layer.h"

#include <gtest/gtest.h>

#include "platform/display/pictures.h"
#include "platform/display/shape.h"

namespace platform {
namespace {

class Effects : public testing::Test {
protected:
    Effects() { square.setPosition({20, 20}); }

    std::shared_ptr<Bitmap> picture() const { return pictureOf(listOf(square), 60, 60); }

    Shape square{{.width = 20, .height = 20, .fill = {0x8040C0}}};
};

TEST_F(Effects, AShadowLiesBehindAndAside) {
    // Angle 90 points straight down: the shadow covers rows 25 to 44, and the square hides it as
    // far as row 39.
    square.filters = {{.distance = 5, .angle = 90, .color = {0xFF0000}, .blur = 0}};
    const auto shown = picture();
    EXPECT_EQ(inkOf(*shown), (Rect{20, 20, 20, 25}));
    EXPECT_EQ(shown->pixel(30, 39), 0xFF8040C0);
    EXPECT_EQ(shown->pixel(30, 40), 0xFFFF0000);
}

TEST_F(Effects, AGlowFadesEvenlyToAllSides) {
    square.filters = {{.blur = 6}};
    const auto shown = picture();
    EXPECT_NEAR(alphaAt(*shown, 19, 30), 0x70, 0x10);
    EXPECT_NEAR(alphaAt(*shown, 15, 30), 0x18, 0x10);
    // Columns 15 and 44 both lie five pixels outside the square, which covers 20 to 39.
    EXPECT_EQ(alphaAt(*shown, 15, 30), alphaAt(*shown, 44, 30));
    EXPECT_NEAR(alphaAt(*shown, 15, 30), alphaAt(*shown, 30, 44), 1);
    EXPECT_EQ(alphaAt(*shown, 5, 30), 0);
}

TEST_F(Effects, BrightnessRunsFromBlackToWhite) {
    // Halfway to black halves a channel, 0x80 to 0x40; halfway to white goes half the remaining
    // way, 0x80 to 0xBF.
    const std::pair<double, std::uint32_t> kCases[] = {
        {-1, 0xFF000000}, {-0.5, 0xFF402060}, {0.5, 0xFFBF9FDF}, {1, 0xFFFFFFFF}};
    for (const auto& [brightness, expected] : kCases) {
        square.brightness = brightness;
        EXPECT_EQ(picture()->pixel(30, 30), expected) << brightness;
    }
    // Brightness is still 1 from the last pass of the loop. Pixels are premultiplied, so white at
    // alpha 0.2 is 0x33 in all four channels.
    square.style.fill.alpha = 0.2;
    EXPECT_EQ(picture()->pixel(30, 30), 0x33333333U);
}

TEST_F(Effects, OnlyAChangeOfContentPaintsAnew) {
    square.filters = {{}};
    const auto revision = [this] { return listOf(square).at(0).revision; };
    const auto first = revision();
    square.x += 3.5;
    square.alpha = 0.5;
    square.brightness = 0.5;
    EXPECT_NE(revision(), first);
    square.brightness = 0;
    // x and alpha are still changed here, so neither counts as content, and the old brightness
    // brings back the old revision.
    EXPECT_EQ(revision(), first);
    square.style.width = 10;
    EXPECT_NE(revision(), first);
    square.style.width = 0;
    EXPECT_TRUE(listOf(square).empty());
}

}  // namespace
}  // namespace platform
