#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/bitmap.h"

namespace bake {

/// One named frame of a symbol, at its full size.
struct Texture {
    std::string name;
    std::shared_ptr<platform::Bitmap> pixels;
};

/// An SVG source together with the shared parts that it may refer to by id. It is either one
/// picture or a sheet of textures; docs/assets.md describes both. Faults raise a `BakeError`.
class Drawing {
public:
    Drawing(std::filesystem::path source, std::span<const std::filesystem::path> parts);

    /// The whole drawing, with `density` pixels to each of its units.
    std::shared_ptr<platform::Bitmap> picture(int density) const;

    /// The frames of every `<svg>` element directly below the root, in the sheet's order.
    std::vector<Texture> textures() const;

private:
    void checkReferences() const;
    std::shared_ptr<platform::Bitmap> frame(pugi::xml_node cell, const std::string& look) const;
    std::shared_ptr<platform::Bitmap> rasterise(const pugi::xml_document& svg, int density) const;

    std::filesystem::path source_;
    pugi::xml_document document_;
};

}  // namespace bake
