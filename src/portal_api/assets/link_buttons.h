#pragma once

#include "portal_api/gui/asset_button.h"

namespace portal_api {

/// Leads to the game's page in Apple's store.
class AssetAppleAppStore final : public AssetButton {
    void ini() override;
    void handlerOnClick() override;
};

/// Leads to the game's page in the Android store.
class AssetAndroidAppStore final : public AssetButton {
    void ini() override;
    void handlerOnClick() override;
};

/// Leads to the game's page in BlackBerry's store.
class AssetBlackBerryAppStore final : public AssetButton {
    void ini() override;
    void handlerOnClick() override;
};

/// The logo of the current portal site, which leads there.
class AssetPortalLogo final : public AssetButton {
    void ini() override;
    void handlerOnClick() override;
};

}  // namespace portal_api
