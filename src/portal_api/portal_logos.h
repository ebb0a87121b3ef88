#pragma once

#include <string_view>

#include "portal_api/tavrolin_api_constants.h"

namespace portal_api {

/// The class of a portal site's logo, in the engine's skin and among the API's own symbols alike.
constexpr std::string_view portalLogoClass(std::string_view siteName) {
    if (siteName == TavrolinApiPortals::MORVANDELLE) {
        return "AssetMorvandelleButtonSkin";
    }
    return siteName == TavrolinApiPortals::QUANDELOR ? "AssetQuandelorLogoButtonSkin"
                                                     : "AssetPembriskoLogoButtonSkin";
}

}  // namespace portal_api
