#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/xml.h"
#include "platform/display/movie_clip.h"

namespace platform {

/// Makes display objects by class name from XML descriptions; docs/assets.md gives their form.
class SymbolLibrary {
public:
    /// Adds the symbols of one `<symbols>` document.
    void add(Xml document);

    std::vector<std::string> classNames() const;
    /// A new instance; null when no clip or button has that class name.
    std::shared_ptr<MovieClip> create(std::string_view className) const;
    /// The picture of a `<bitmap>` symbol; null when there is none of that class name.
    std::shared_ptr<const Bitmap> bitmap(std::string_view className) const;

    /// The element that describes a symbol; an empty node when there is none.
    pugi::xml_node description(std::string_view className) const;

private:
    std::vector<Xml> documents_;
    std::map<std::string, pugi::xml_node, std::less<>> symbols_;
};

/// One of the program's own libraries, read on first use: "application", "portal" and so on.
SymbolLibrary& symbols(std::string_view library);

/// A picture of assets/pictures by its path without ending. Its pixels are shared while it is in
/// use.
Texture builtInPicture(std::string_view path);

}  // namespace platform
