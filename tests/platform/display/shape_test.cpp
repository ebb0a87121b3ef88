/*
 * Lists shapes at various scales and examines the bitmaps they are rasterised into. The revision
 * of a draw item tells whether a new raster was made, and equal lists mean that nothing was.
 */
#include "platform/display/shape.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/display/pictures.h"

namespace platform {
namespace {

TEST(Shape, HasRoundCornersAGradientAndAStrokeInside) {
    const Shape shape({.width = 100,
                       .height = 60,
                       .radius = 12,
                       .fill = {0xFF0000},
                       .fillBottom = Color{0x0000FF},
                       .stroke = {0x00FF00},
                       .strokeWidth = 2});
    const auto picture = pictureOf(listOf(shape), 120, 80);
    // The stroke lies inside the outline, so it does not widen the ink. Rows 0 and 1 and columns
    // 98 and 99 are stroke; the gradient runs from row 2 to row 57.
    EXPECT_EQ(inkOf(*picture), shape.localBounds());
    EXPECT_EQ(picture->pixel(99, 59), 0U);
    EXPECT_EQ(picture->pixel(50, 1), 0xFF00FF00);
    EXPECT_EQ(picture->pixel(98, 30), 0xFF00FF00);
    EXPECT_GT(picture->pixel(50, 2) & 0xFF0000, 0xE00000U);
    EXPECT_GT(picture->pixel(50, 57) & 0xFF, 0xE0U);
}

TEST(Shape, ALargeOneNeedsFewPixels) {
    for (const auto& bottom : {std::optional<Color>(), std::optional(Color{kWhite})}) {
        const Shape shape({.width = 768, .height = 1024, .radius = 8, .fillBottom = bottom});
        // The full area would be 786432 pixels. The limit leaves fewer than 20 columns at full
        // height, which has room for two corners of 8.
        EXPECT_LT(listOf(shape).at(0).bitmap->pixels().size(), 20U * 1024);
    }
}

TEST(Shape, IsRasterisedSeldomWhileItGrowsAndExactlyOnceItRests) {
    Shape shape({.width = 40, .height = 40, .radius = 20});
    std::set<std::uint64_t> rasters;
    // These are 71 different scales, for which four rasters at most may be made.
    for (int percent = 20; percent <= 90; ++percent) {
        rasters.insert(listOf(shape, percent / 100.0).at(0).revision);
    }
    EXPECT_LE(rasters.size(), 4U);

    // The loop ended at 0.9 too, so the scale has stopped changing, and the raster is now exact:
    // 40 * 0.9 = 36.
    const DrawList atRest = listOf(shape, 0.9);
    EXPECT_EQ(atRest.at(0).bitmap->width(), 36);
    EXPECT_EQ(listOf(shape, 0.9), atRest);
    shape.style.fill.rgb = kWhite;
    EXPECT_NE(listOf(shape, 0.9), atRest);
}

}  // namespace
}  // namespace platform
