/*
 * Checks the two steps from SVG drawings to an atlas. Drawing renders each marked symbol into
 * numbered textures, and packAtlas() trims textures, packs them into one image and describes in
 * XML where each lies and how it sits in its frame. The atlas tests find textures through that
 * description instead of fixed places, so the packing may change as long as both agree. Mistakes
 * in either step surface as BakeError.
 */
#include <gmock/gmock.h>

#include "bake/atlas.h"
#include "bake/drawing.h"
#include "bake/files.h"
#include "platform/codec/xml.h"
#include "support/temp_folder.h"

namespace bake {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The top byte is the alpha, so both colours are opaque and 0 is fully clear.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

Texture filled(std::string name, int side, std::uint32_t colour) {
    return {std::move(name), std::make_shared<Bitmap>(side, side, colour)};
}

/// Clear but for two pixels, the first of them at that place.
Texture speck(std::string name, int x, int y) {
    // The second pixel lies two to the right and one below the first, so the content is 3 by 2
    // pixels. x may be at most 97 and y at most 98, or it would leave the picture.
    constexpr int kSide = 100;
    auto texture = filled(std::move(name), kSide, 0);
    texture.pixels->editPixels()[y * kSide + x] = kRed;
    texture.pixels->editPixels()[(y + 1) * kSide + x + 2] = kBlue;
    return texture;
}

/// Reads a texture back as the game does; `x` and `y` count from the corner of its frame.
std::uint32_t shownPixel(const Atlas& atlas, pugi::xml_node texture, int x, int y) {
    const auto number = [&](const char* name) { return texture.attribute(name).as_int(); };
    // The offset is where the kept part begins within the frame. For the speck at (40, 7), trimmed
    // to its content, the frame's (42, 8) becomes (2, 1). Points outside the kept part read as
    // clear.
    x -= number("offsetX");
    y -= number("offsetY");
    const bool kept = x >= 0 && y >= 0 && x < number("width") && y < number("height");
    return kept ? atlas.image->pixel(number("x") + x, number("y") + y) : 0;
}

TEST(Atlas, GivesEveryTextureBackFromFewerPixels) {
    // "a", "moved" and "corner" have the same content in different places, "clear" has none at
    // all, and "full" has no edge to trim.
    const std::vector textures{speck("a", 40, 7), speck("moved", 3, 60), speck("corner", 0, 0),
                               filled("clear", 50, 0), filled("full", 9, kBlue)};
    const auto atlas = packAtlas(textures);
    const auto xml = parseXml(atlas.description).value();
    const auto entry = [&](const std::string& name) {
        return xml.root().find_child_by_attribute("name", name.c_str());
    };

    for (const auto& [name, pixels] : textures) {
        // A missing entry reads as width 0 and stops the test here, before its pixels are
        // compared.
        ASSERT_EQ(entry(name).attribute("frameWidth").as_int(), pixels->width()) << name;
        for (int y = 0; y < pixels->height(); ++y) {
            for (int x = 0; x < pixels->width(); ++x) {
                ASSERT_EQ(shownPixel(atlas, entry(name), x, y), pixels->pixel(x, y)) << name;
            }
        }
    }
    // The five textures have 3 * 10000 + 2500 + 81 = 32581 pixels between them, so staying below
    // 300 takes real trimming.
    EXPECT_LT(atlas.image->pixels().size(), 300);
    // Equal content is stored once: both entries point to the same place and differ only in their
    // offsets.
    for (const char* coordinate : {"x", "y"}) {
        EXPECT_STREQ(entry("a").attribute(coordinate).value(),
                     entry("moved").attribute(coordinate).value());
    }
}

TEST(Atlas, RingsATextureWithItsOwnEdge) {
    const auto atlas = packAtlas({filled("blue", 4, kBlue), filled("red", 4, kRed)});
    const auto xml = parseXml(atlas.description).value();
    const int x = xml.root().last_child().attribute("x").as_int();
    const int y = xml.root().last_child().attribute("y").as_int();

    // The texture covers x to x + 3, so these two points lie just outside opposite corners. The
    // ring keeps smoothed drawing from mixing in the colour of a neighbour, here blue.
    EXPECT_EQ(atlas.image->pixel(x - 1, y - 1), kRed);
    EXPECT_EQ(atlas.image->pixel(x + 4, y + 4), kRed);
}

TEST(Atlas, RefusesTwinNamesAndWhatDoesNotFit) {
    EXPECT_THROW(packAtlas({filled("a", 1, kRed), filled("a", 1, kBlue)}), BakeError);
    EXPECT_THROW(packAtlas({filled("a", 2048, kRed)}), BakeError);
}

class Drawings : public testing::Test {
protected:
    // Writes a source that is 6 by 4 units and one part file with a shared shape and style. The
    // span over part is valid only until this method returns.
    Drawing drawing(const std::string& content) const {
        const auto source = folder_.write(
            "source.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 6 4'>" + content + "</svg>");
        const auto part = folder_.write("part.svg", R"(<svg>
            <style>.down { fill: blue }</style> <rect id="box" width="2" height="2"/>
        </svg>)");
        return Drawing(source, {&part, 1});
    }

private:
    support::TempFolder folder_;
};

TEST_F(Drawings, APictureShowsOnlyThePartsThatItUses) {
    // At scale 2 the picture is 12 by 8 and the used box covers x from 8 to 11 and y from 0 to 3,
    // so (11, 3) is its last pixel. The box does not appear at its own place in the corner.
    const auto picture = drawing("<use href='#box' x='4' fill='red'/>").picture(2);

    EXPECT_EQ(picture->width(), 12);
    EXPECT_EQ(picture->pixel(11, 3), kRed);
    EXPECT_EQ(picture->pixel(0, 0), 0);
}

TEST_F(Drawings, CellsAndLooksBecomeNumberedFrames) {
    // The two looks give A its frames 0000 and 0001, and the later A cell goes on with 0002. The
    // textures keep the order of the drawing, so B comes in between.
    const auto textures = drawing(R"(
        <svg data-symbol="A" width="2" height="2" data-looks="up down"><use href="#box"/></svg>
        <svg data-symbol="B" width="3" height="1"/>
        <svg data-symbol="A" width="2" height="2"/>)")
                              .textures();

    const auto named = [](const char* name) { return Field(&Texture::name, name); };
    ASSERT_THAT(textures,
                ElementsAre(named("A0000"), named("A0001"), named("B0000"), named("A0002")));
    // The part file styles only .down, so the look "up" keeps the default fill.
    EXPECT_NE(textures[0].pixels->pixel(1, 1), kBlue);
    EXPECT_EQ(textures[1].pixels->pixel(1, 1), kBlue);
    EXPECT_EQ(textures[2].pixels->width(), 3);
}

TEST_F(Drawings, MistakesStopTheBuild) {
    // The box is already defined in the part file, so a second one in the source is a clash. The
    // unclosed group is broken XML, for which the message names the file.
    const struct {
        std::string content;
        std::string message;
    } cases[] = {
        {"<use href='#bxo'/>", "#bxo is not defined"},
        {"<rect fill='url(#sky)'/>", "#sky is not defined"},
        {"<g id='box'/>", "#box is defined twice"},
        {"<svg width='1' height='1'/>", "no data-symbol"},
        {"<svg data-symbol='A'/>", "usable size"},
        {"<g>", "source.svg"},
    };
    for (const auto& each : cases) {
        // Loading and rendering share one lambda, so a mistake may be found in either step.
        EXPECT_THAT([&] { drawing(each.content).textures(); },
                    ThrowsMessage<BakeError>(HasSubstr(each.message)));
    }
}

}  // namespace
}  // namespace bake
