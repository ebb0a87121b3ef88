#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "portal_engine/modules/skins/skin_item.h"

namespace portal_engine {

/// Where the game runs, as far as its look depends on it.
struct SkinPlace {
    std::string siteName;
    std::optional<std::string> partnerName;
    std::string partnerHost;
    /// Whether a name is that of one of the network's own portal sites.
    std::function<bool(std::string_view)> isPortalSite;
};

/// The item that a skin list gives to that place under a skin name. Nothing when the document has
/// no such list, or neither a fitting nor a default item in it.
std::optional<SkinItem::Description> chooseSkin(const platform::Xml& skins, std::string_view name,
                                                const SkinPlace& place);

}  // namespace portal_engine
