/*
 * Tests how a depositary gets its atlases, from files or embedded, and how it answers by name.
 * `startOn` begins a new run at a screen width that decides between the PNG and the ATF image; the
 * two differ in colour, so one pixel tells which was loaded. Atlases from files come in while
 * frames run, so their results and errors show only after `frames`.
 */
#include "addons/depositary/atlas_depositary.h"

#include <fmt/format.h>

#include "addons/addons_fixture.h"
#include "addons/depositary/font_depositary.h"
#include "platform/codec/atf.h"
#include "platform/codec/picture.h"
#include "platform/display/quad.h"
#include "platform/store/files.h"
#include "support/temp_folder.h"

namespace addons {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using Depositary = KelvarixGameFrameworkAbstractAtlasDepositary;

constexpr std::uint32_t kPngColor = 0xFF00FF00;
constexpr std::uint32_t kAtfColor = 0xFF0000FF;

/// Textures of one pixel each, side by side.
std::string atlasOf(const support::Lines& names) {
    std::string xml = "<atlas>";
    for (std::size_t x = 0; x < names.size(); ++x) {
        xml +=
            fmt::format(R"(<texture name="{}" x="{}" y="0" width="1" height="1"/>)", names[x], x);
    }
    return xml + "</atlas>";
}

class Atlases : public AddonsFixture {
protected:
    void startOn(int width, int height) {
        newRun();
        useScreen(width, height);
        folders().overlay = files.path();
        // "Cell0001" is listed first, so "Cell0000" lies at x 1, and the position of a result
        // shows whether it was sorted by name.
        files.write("1.xml", atlasOf({"Cell0001", "Cell0000"}));
        files.write("2.xml", atlasOf({"Cell0002", "Coin0000"}));
        files.write("png/a.png", asText(encodePng(Bitmap(2, 1, kPngColor))));
        files.write("atf/a.atf", asText(encodeAtf(Bitmap(2, 1, kAtfColor))));
        start();
    }

    support::TempFolder files;
};

TEST_F(Atlases, LoadInTheFormatOfTheScaleAndAnswerFromTheFirstThatHasTheName) {
    for (const auto& [width, color] : {std::pair(768, kPngColor), std::pair(480, kAtfColor)}) {
        startOn(width, 1024);
        // The third description has no image to go with it and no file behind it, yet the loading
        // completes.
        Depositary depositary("test", {"1.xml", "2.xml", "unpaired.xml"}, {"@/a.@", "@/a.@"});
        listen(depositary, {Event::COMPLETE});
        EXPECT_FALSE(depositary.completed());
        frames(6);
        EXPECT_THAT(heard, ElementsAre(Event::COMPLETE));

        const Textures& cells = depositary.getTextures("Cell");
        // The first atlas with a match answers alone: "Cell0002" of the second is not added.
        ASSERT_EQ(cells.size(), 2U);
        EXPECT_EQ(cells[0].region.x, 1);
        EXPECT_EQ(cells[0].bitmap->pixel(0, 0), color) << "the pixels outlive the file's bytes";
        EXPECT_TRUE(depositary.getTexture("Coin0000"));
        // A single texture needs its full name; the beginning of one is enough only for
        // `getTextures`.
        EXPECT_FALSE(depositary.getTexture("Coin"));
    }
}

TEST_F(Atlases, ABadFileEndsTheProgramAndIsNamed) {
    // Written once for all cases: `files` belongs to the fixture, so they are still there after
    // each `startOn`.
    files.write("cut.xml", "<atlas><texture");
    files.write("other.xml", "<html/>");
    files.write("small.png", asText(encodePng(Bitmap(1, 1))));
    files.write("cut.png", "\x89PNG");
    files.write("cut.atf", asText(encodeAtf(Bitmap(2, 1))).substr(0, 14));
    // Screen width, description, image, and the file that the error must name. The width matters,
    // as "cut.atf" is read only at 480 and "cut.png" only at 768. "small.png" is a valid picture,
    // but one pixel wide where its atlas needs two.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {768, "none.xml", "@/a.@", "none.xml"}, {768, "cut.xml", "@/a.@", "cut.xml"},
        {768, "1.xml", "cut.@", "cut.png"},     {480, "1.xml", "cut.@", "cut.atf"},
        {480, "1.xml", "none.@", "none.atf"},   {768, "other.xml", "@/a.@", "other.xml"},
        {768, "1.xml", "small.@", "small.png"},
    };
    for (const auto& [width, description, image, named] : cases) {
        startOn(width, 1024);
        const Depositary depositary("test", {description}, {image});
        // The constructor does not throw; the error comes out of the frames in which the files are
        // read.
        EXPECT_THAT([] { frames(3); }, testing::ThrowsMessage<FatalError>(HasSubstr(named)));
    }
}

TEST_F(Atlases, EmbeddedOnesAreInAtOnceAndABadOneIsLeftOut) {
    start();
    const auto describe = [](const char* name) { return *parseXml(atlasOf({name})); };
    // The images come in three forms: a finished bitmap, bytes that are no image, and ATF bytes.
    // The bad one in the middle must not shift the pairing of "C".
    Depositary depositary(
        "test", {describe("A"), describe("B"), describe("C")},
        {std::make_shared<const Bitmap>(1, 1), Bytes{1, 2}, encodeAtf(Bitmap(1, 1))});
    listen(depositary, {Event::COMPLETE});
    EXPECT_TRUE(depositary.completed());
    EXPECT_TRUE(depositary.getTexture("A") && depositary.getTexture("C"));
    EXPECT_FALSE(depositary.getTexture("B"));
    // `completed` is true at once, but the event waits for a frame, so a listener added after
    // construction still hears it.
    frames(1);
    EXPECT_THAT(heard, ElementsAre(Event::COMPLETE));
}

TEST_F(Atlases, WhatNoAtlasHasIsDrawnFromItsSymbolOnce) {
    start();
    Depositary& depositary = framework().depositary();
    const Textures states = depositary.getTextures("AssetCloseButton");
    ASSERT_EQ(states.size(), 2U);
    EXPECT_GT(states[0].bitmap->pixel(10, 20), states[1].bitmap->pixel(10, 20)) << "down is darker";
    // The second request gives the same textures back instead of drawing them again.
    EXPECT_EQ(depositary.getTextures("AssetCloseButton"), states);

    const Texture mark = depositary.getTextureByInstanceName("art.marks.AssetNew");
    // Once drawn by its instance name, the texture is found under that name by the plain lookup
    // too.
    EXPECT_EQ(depositary.getTexture("art.marks.AssetNew"), mark);
    EXPECT_FALSE(Depositary::getDisplayObjectByName("Unknown"));
    // An unknown name is fatal here, while `getDisplayObjectByName` only returns nothing.
    EXPECT_THROW(depositary.getTextures("Unknown"), FatalError);
}

TEST_F(Atlases, ACaptureKeepsToTheHintAndIsNeverEmpty) {
    const auto sprite = std::make_shared<Sprite>();
    const auto sizeOfCapture = [&] {
        const auto capture = Depositary::getBitmapDataByDisplayObject(*sprite);
        return std::tuple(capture->width(), capture->height(), capture->pixel(0, 0) != 0);
    };
    EXPECT_EQ(sizeOfCapture(), std::tuple(1, 1, false));
    const auto hint = sprite->add<Quad>(20, 20, kWhite);
    hint->name = "hint";
    hint->alpha = 0;
    // The hint is not content: alone, it still gives the single clear pixel of an empty sprite.
    EXPECT_EQ(sizeOfCapture(), std::tuple(1, 1, false));
    sprite->add<Quad>(100, 8, kWhite)->x = 5;
    // The quad reaches from 5 to 105, but the hint ends at 20, which leaves 20 - 5 = 15 columns.
    EXPECT_EQ(sizeOfCapture(), std::tuple(15, 8, true));
}

TEST_F(Atlases, AFontIsRegisteredUnderItsOwnName) {
    const auto letters = std::make_shared<const Bitmap>(8, 8);
    // Without a description there is no name, and nothing is registered. Both depositaries are
    // temporaries, so the font outlasts the object that registered it.
    KelvarixGameFrameworkAbstractFontDepositary({}, letters);
    KelvarixGameFrameworkAbstractFontDepositary(
        *parseXml(R"(<font><info face="Digits" size="8"/></font>)"), letters);
    EXPECT_THAT(bitmapFontNames(), ElementsAre("Digits"));
}

}  // namespace
}  // namespace addons
