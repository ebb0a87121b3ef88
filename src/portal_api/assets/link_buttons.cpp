/*
 * Buttons that lead the player out of the game. Each builds its look from a logo of TavrolinApi
 * and the name of a skin class, and ties its display to a setting of its own. A click validates
 * first and then navigates by a link name, not an address, so where it ends up is settled behind
 * TavrolinApi.
 */
#include "portal_api/assets/link_buttons.h"

#include "portal_api/classes/tavrolin_api_global.h"
#include "portal_api/portal_logos.h"
#include "portal_api/tavrolin_api.h"

namespace portal_api {

void AssetAppleAppStore::ini() {
    buildLook(TavrolinApi::apple_app_store_logo, "AssetAppStoreButtonSkin");
    showBySetting("apple_app_store", true);
}

void AssetAppleAppStore::handlerOnClick() {
    validate();
    TavrolinApi::navigateTo(TavrolinApiLinks::TO_STORE_GAME_APPLE);
}

void AssetAndroidAppStore::ini() {
    buildLook(TavrolinApi::android_app_store_logo, "AssetAndroidButtonSkin");
    showBySetting("android_app_store", true);
}

void AssetAndroidAppStore::handlerOnClick() {
    validate();
    TavrolinApi::navigateTo(TavrolinApiLinks::TO_STORE_GAME_ANDROID);
}

void AssetBlackBerryAppStore::ini() {
    buildLook(TavrolinApi::blackberry_app_store_logo, "AssetBlackBerryButtonSkin");
    showBySetting("blackberry_app_store", true);
}

void AssetBlackBerryAppStore::handlerOnClick() {
    validate();
    TavrolinApi::navigateTo(TavrolinApiLinks::TO_STORE_GAME_BLACKBERRY);
}

// The skin class follows from the site name at the time of this call, with empty text standing in
// for a name not yet set.
void AssetPortalLogo::ini() {
    buildLook(TavrolinApi::portal_logo,
              portalLogoClass(TavrolinApiGlobal::site_name().value_or("")));
    showBySetting("portal_logo", true);
}

void AssetPortalLogo::handlerOnClick() {
    validate();
    TavrolinApi::navigateTo(TavrolinApiLinks::TO_PORTAL_BY_LOGO);
}

}  // namespace portal_api
