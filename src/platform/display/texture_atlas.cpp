/*
 * Reads an atlas description into a map of textures sorted by name, all on one bitmap, and looks
 * them up by name or by prefix.
 */
#include "platform/display/texture_atlas.h"

namespace platform {

TextureAtlas::TextureAtlas(const std::shared_ptr<const Bitmap>& bitmap,
                           pugi::xml_node description) {
    const Rect whole = Texture::fromBitmap(bitmap).region;
    for (const pugi::xml_node entry : description.children("texture")) {
        const auto number = [&](const char* attribute, double fallback = 0) -> double {
            // A missing attribute gives the fallback, so an entry without frameWidth is as wide as
            // its region.
            return entry.attribute(attribute).as_int(static_cast<int>(fallback));
        };
        const Rect region{number("x"), number("y"), number("width"), number("height")};
        // In a bitmap 100 wide, an entry at x 90 with width 20 is cut to 10, differs from itself
        // and is left out.
        if (whole.intersection(region) == region) {
            textures_[entry.attribute("name").value()] = {
                .bitmap = bitmap,
                .region = region,
                .offset = {number("offsetX"), number("offsetY")},
                .width = number("frameWidth", region.width),
                .height = number("frameHeight", region.height)};
        }
    }
}

std::optional<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found != textures_.end() ? std::optional(found->second) : std::nullopt;
}

Textures TextureAtlas::getTextures(std::string_view prefix) const {
    Textures found;
    // Names with the same prefix lie side by side in the sorted map, so the first mismatch ends
    // the search.
    for (auto entry = textures_.lower_bound(prefix);
         entry != textures_.end() && entry->first.starts_with(prefix); ++entry) {
        found.push_back(entry->second);
    }
    return found;
}

}  // namespace platform
