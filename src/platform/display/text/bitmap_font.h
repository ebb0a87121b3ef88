#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/texture.h"

namespace platform {

/// A font whose letters are parts of one picture. A `TextField` uses it once it is registered.
class BitmapFont {
public:
    struct Glyph {
        /// Its offset is measured from the pen, at the top of the line.
        Texture texture;
        double advance = 0;
    };

    /// `description` is a `<font>` element; docs/assets.md gives its form.
    BitmapFont(const Texture& texture, pugi::xml_node description);

    const std::string& name() const { return name_; }
    /// The size at which the letters were drawn, to which all of the font's lengths refer.
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }

    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

private:
    std::string name_;
    double size_;
    double lineHeight_;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, double> kernings_;
};

/// Makes the font known under its name for the rest of the run, in place of an earlier one.
void registerBitmapFont(std::shared_ptr<const BitmapFont> font);

/// Null when no font of that name is registered.
std::shared_ptr<const BitmapFont> findBitmapFont(std::string_view name);

std::vector<std::string> bitmapFontNames();

}  // namespace platform
