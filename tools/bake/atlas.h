#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/drawing.h"
#include "platform/core/bitmap.h"

namespace bake {

/// Many textures in one image, and the XML text that says where each of them lies.
struct Atlas {
    std::shared_ptr<platform::Bitmap> image;
    std::string description;
};

/// Packs the textures into as few pixels as it can. Clear margins are trimmed, equal pictures are
/// stored once, and each has its edge repeated around it so that filtering never reads a neighbour.
Atlas packAtlas(const std::vector<Texture>& textures);

}  // namespace bake
