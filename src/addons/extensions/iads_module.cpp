/*
 * Shows or hides the service's banner and reports the player's visits to it. `show_` holds the
 * lasting choice and `attach` applies it, which has no effect until `ini` has found a supported
 * banner.
 */
#include "addons/extensions/iads_module.h"

#include "addons/addons_events.h"
#include "platform/core/log.h"
#include "platform/services/banner_ads.h"
#include "platform/services/services.h"

namespace addons {

using namespace platform;
using Events = KelvarixGameFrameworkAddonsEvents;

KelvarixIAdsModule& KelvarixIAdsModule::instance() {
    return perRun<KelvarixIAdsModule>();
}

void KelvarixIAdsModule::ini(unsigned position) {
    if (position == kNoBanner) {
        debugLog("iAds::Disabled");
        return;
    }
    auto* banner = service<BannerAds>();
    if (!banner || !banner->isSupported()) {
        debugLog("iAds::Error INI iAds System. Exctension should be in PACKAGE");
        return;
    }
    banner_ = banner;
    banner->create(position == kTop ? "top" : "bottom");
    // Needs `banner_` set, and applies a `hide` that was called before `ini`.
    attach(show_);
    banner->addEventListener(BannerAds::ACTION_STARTING, this, [this] { setActing(true); });
    banner->addEventListener(BannerAds::ACTION_COMPLETE, this, [this] { setActing(false); });
}

void KelvarixIAdsModule::show() {
    show_ = true;
    attach(true);
}

void KelvarixIAdsModule::hide() {
    show_ = false;
    attach(false);
}

// Leaves `show_` alone: after `hide`, even `setTmpShow(true)` does nothing.
void KelvarixIAdsModule::setTmpShow(bool shown) {
    if (show_) {
        attach(shown);
    }
}

void KelvarixIAdsModule::attach(bool attached) {
    if (banner_) {
        banner_->setAttached(attached);
    }
}

void KelvarixIAdsModule::setActing(bool acting) {
    // Raises an event only on a change: two starts in a row give one IADS_BEGIN, and a completion
    // without a start gives nothing.
    if (std::exchange(acting_, acting) != acting) {
        dispatchEvent(acting ? Events::IADS_BEGIN : Events::IADS_FINISHED);
    }
}

}  // namespace addons
