/*
 * Lays out and draws text fields and measures the ink, the text size or the draw items. Sizes
 * depend on the font, so most checks allow a tolerance or give a bound; the bitmap font at the end
 * has known measures and is checked exactly. Format and flags are changed in place and take effect
 * when the field is next measured or drawn.
 */
#include "platform/display/text/text_field.h"

#include <gtest/gtest.h>

#include "platform/codec/xml.h"
#include "platform/core/run.h"
#include "platform/display/pictures.h"
#include "platform/display/text/bitmap_font.h"

namespace platform {
namespace {

class Text : public testing::Test {
protected:
    // Room to the left of and above the field, so that ink reaching over its edge still lands in
    // the picture and gets negative coordinates.
    static constexpr double kMargin = 20;

    /// In the field's own space.
    static Rect inkIn(TextField& field) {
        field.setPosition({kMargin, kMargin});
        return Matrix::translation(-kMargin, -kMargin)
            .apply(inkOf(*pictureOf(listOf(field), 260, 120)));
    }

    platform::Run run;
};

TEST_F(Text, IsAlignedInItsBox) {
    // These letters are symmetrical and have no descenders, so the middle of the ink can stand for
    // the middle of the text.
    TextField field(200, 60, "HIH",
                    {.size = 30, .align = Align::Center, .verticalAlign = VerticalAlign::Center});
    EXPECT_NEAR(inkIn(field).center().x, 100, 1);
    EXPECT_NEAR(inkIn(field).center().y, 30, 1);
    field.format.align = Align::Right;
    field.format.verticalAlign = VerticalAlign::Bottom;
    EXPECT_NEAR(inkIn(field).right(), 197, 3);
    EXPECT_NEAR(inkIn(field).bottom(), 55, 2);
}

TEST_F(Text, IsRasterisedTightlyOnWholePixelsAndOnlyOnChange) {
    TextField field(700, 500, "Їжак é", {.size = 20});
    const DrawItem first = listOf(field, 0.8).at(0);
    // The field itself is 700 by 500; the bitmap covers little more than the letters.
    EXPECT_LT(first.bitmap->pixels().size(), 80U * 30);
    field.x = 10.3;
    // Setting the same text again must not make a new raster.
    field.setText("Їжак é");
    const DrawItem moved = listOf(field, 0.8).at(0);
    EXPECT_EQ(moved.revision, first.revision);
    // 10.3 * 0.8 is 8.24, which is drawn as 8 whole pixels, so the same raster can be used.
    EXPECT_NEAR(moved.bounds().x, first.bounds().x + 8, 1e-9);
    field.format.bold = true;
    EXPECT_NE(listOf(field, 0.8).at(0).revision, first.revision);
}

TEST_F(Text, ShrinksRatherThanBreakAWord) {
    TextField field(100, 80, "Congratulations", {.size = 24});
    // Too wide for the box at size 24, the word is broken over several lines; with autoScale it
    // shrinks to one line that nearly fills the 100.
    EXPECT_GT(field.textHeight(), 48);
    field.autoScale = true;
    EXPECT_LT(field.textHeight(), 24);
    EXPECT_NEAR(field.textWidth(), 98, 2);
}

TEST_F(Text, AButtonsLabelShrinksALittleRatherThanWrap) {
    TextField field(144, 44, "Continue game", {.size = 20});
    field.autoScale = true;
    EXPECT_LT(field.textHeight(), 23);
    field.setText("Continue the game that was saved");
    // This text would have to shrink too far to fit on one line, so it does wrap.
    EXPECT_GT(field.textHeight(), 23);
}

TEST_F(Text, OverflowIsCutButAnOverhangIsNot) {
    TextField field(60, 30, "HHH HHH HHH HHH", {.size = 20});
    // The wrapped lines are higher than the box and are cut exactly at its edge; without wrapping
    // the right edge cuts instead.
    EXPECT_EQ(inkIn(field).bottom(), 30);
    field.wordWrap = false;
    EXPECT_LE(inkIn(field).right(), 60);
    // The mark above this letter rises over the top of the box and has to be drawn all the same.
    field.setText("Й");
    EXPECT_LT(inkIn(field).y, 0);
}

TEST_F(Text, AnAutoSizedBoxFollowsTheTextFromItsFixedSide) {
    TextField field(50, 30, "a text far too long", {.size = 20});
    field.setAutoSize(Align::Right);
    EXPECT_GT(field.width(), 150);
    EXPECT_DOUBLE_EQ(field.width(), field.textWidth());
    // The right edge stays at 50 and the box grows to the left. That goes beyond the margin of
    // inkIn, so the bounds are checked here instead.
    EXPECT_NEAR(field.localBounds().right(), 50, 1e-9);
    field.setAutoSize(Align::Left);
    EXPECT_NEAR(inkIn(field).right(), field.textWidth(), 3);
}

TEST_F(Text, MalformedAndHugeTextsStayInTheBox) {
    // The first text has an invalid byte, a cut-off sequence, an encoded surrogate and a NUL; the
    // length 9 is given because the literal would otherwise end at the NUL. The others are a word
    // without a break and a million empty lines.
    for (const std::string& text : {std::string("a\xFF\xC3(\xED\xA0\x80\0b", 9),
                                    std::string(1 << 20, 'W'), "a" + std::string(1 << 20, '\n')}) {
        for (const bool shrink : {false, true}) {
            TextField field(200, 60, text, {.size = 20});
            field.autoScale = shrink;
            const DrawList list = listOf(field);
            // The box of 200 by 60 with 10 pixels to spare on each side, however long the text.
            EXPECT_LT(list.at(0).bitmap->pixels().size(), 220U * 80);
        }
    }
}

TEST_F(Text, UsesARegisteredBitmapFont) {
    const auto description =
        parseXml(R"(<font><info face="Blocks" size="10"/><common lineHeight="12"/>
        <chars><char id="65" width="6" height="8" xoffset="1" yoffset="2" xadvance="8"/>
               <char id="32" xadvance="4"/></chars>
        <kernings><kerning first="65" second="65" amount="-1"/></kernings></font>)");
    registerBitmapFont(std::make_shared<BitmapFont>(
        Texture::fromBitmap(std::make_shared<Bitmap>(8, 8, 0xFFFFFFFF)), description->root()));
    // Size 20 doubles the font's measures. "AA A" would be 54 wide, more than 40, so the last
    // letter goes to a second line.
    TextField field(40, 60, "AA A?", {.font = "Blocks", .size = 20, .color = 0xFF0000});
    const DrawList list = listOf(field);
    // Three letters; neither the space nor the question mark, which the font lacks, adds an item.
    ASSERT_EQ(list.size(), 3U);
    // The second letter is at 16 for the advance, less 2 for the kerning, plus 2 for its offset,
    // which is 16. The third is one line of 24 lower, at 24 + 4 = 28.
    EXPECT_EQ(list[1].bounds(), (Rect{16, 4, 12, 16}));
    EXPECT_EQ(list[2].bounds(), (Rect{2, 28, 12, 16}));
    EXPECT_EQ(list[2].color, 0xFF0000U);
}

}  // namespace
}  // namespace platform
