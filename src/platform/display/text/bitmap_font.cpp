/*
 * Builds a font from a texture page and an XML description, then serves glyphs and kerning by
 * character. Fonts are shared through a per-run table keyed by their face name, which
 * registerBitmapFont fills and the lookups read.
 */
#include "platform/display/text/bitmap_font.h"

#include <algorithm>
#include <cmath>

#include "platform/core/run.h"

namespace platform {
namespace {

struct BitmapFonts {
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> byName;
};

double number(pugi::xml_node node, const char* attribute) {
    // Read as a whole number, so a fraction is dropped; an absent attribute gives 0.
    return node.attribute(attribute).as_int();
}

char32_t characterOf(pugi::xml_node node, const char* attribute) {
    return node.attribute(attribute).as_uint();
}

BitmapFont::Glyph glyphOf(pugi::xml_node node, const Texture& page) {
    // Glyph positions are relative to the page, which may itself be part of a larger bitmap: x 20
    // on a page starting at 100 is 120 in the bitmap.
    const Rect region{page.region.x + number(node, "x"), page.region.y + number(node, "y"),
                      number(node, "width"), number(node, "height")};
    // The region is cut to the page so that neighbouring pixels are not drawn, while width and
    // height keep the described size.
    return {{.bitmap = page.bitmap,
             .region = region.intersection(page.region),
             .offset = {number(node, "xoffset"), number(node, "yoffset")},
             .width = region.width,
             .height = region.height},
            number(node, "xadvance")};
}

}  // namespace

// A negative size counts by its amount, so -24 gives 24, and the minimum is 1. The size also
// stands in for a missing line height, so it has to be initialised first.
BitmapFont::BitmapFont(const Texture& texture, pugi::xml_node description)
    : name_(description.child("info").attribute("face").as_string()),
      size_(std::max(1.0, std::abs(number(description.child("info"), "size")))),
      lineHeight_(description.child("common").attribute("lineHeight").as_double(size_)) {
    for (const pugi::xml_node node : description.child("chars").children("char")) {
        // A repeated id replaces the earlier glyph.
        glyphs_[characterOf(node, "id")] = glyphOf(node, texture);
    }
    for (const pugi::xml_node node : description.child("kernings").children("kerning")) {
        kernings_[{characterOf(node, "first"), characterOf(node, "second")}] =
            number(node, "amount");
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    // The order of the pair matters: A before V is a different entry from V before A. A pair
    // without an entry adds nothing.
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

void registerBitmapFont(std::shared_ptr<const BitmapFont> font) {
    // The empty name is that of every text that asks for no font.
    if (const std::string name = font->name(); !name.empty()) {
        // A second font of the same name replaces the first in the table; holders of the first
        // keep it alive.
        perRun<BitmapFonts>().byName[name] = std::move(font);
    }
}

std::shared_ptr<const BitmapFont> findBitmapFont(std::string_view name) {
    const auto& fonts = perRun<BitmapFonts>().byName;
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : found->second;
}

std::vector<std::string> bitmapFontNames() {
    std::vector<std::string> names;
    for (const auto& [name, font] : perRun<BitmapFonts>().byName) {
        names.push_back(name);
    }
    return names;
}

}  // namespace platform
