#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/display/texture.h"

namespace platform {

/// Named textures that share one bitmap, and with it one draw call.
class TextureAtlas {
public:
    /// `description` is the `<atlas>` element. Entries that reach outside the bitmap are left out.
    TextureAtlas(const std::shared_ptr<const Bitmap>& bitmap, pugi::xml_node description);

    std::optional<Texture> getTexture(std::string_view name) const;
    /// The textures whose names begin with the prefix, in name order.
    Textures getTextures(std::string_view prefix) const;

private:
    std::map<std::string, Texture, std::less<>> textures_;
};

}  // namespace platform
