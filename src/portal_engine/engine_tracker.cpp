/*
 * Turns each call into one analytics record whose category is the game's name plus a suffix for
 * where it runs. The suffix is worked out again for each record sent, so it follows the ad network
 * in force at that moment.
 */
#include "portal_engine/engine_tracker.h"

#include <cmath>

#include "platform/core/device.h"
#include "platform/services/analytics.h"
#include "portal_api/tavrolin_api_constants.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

using namespace platform;
using namespace portal_api;

namespace {

// In the application sandbox the system decides and the ad network is not looked at. Elsewhere the
// network decides, and one that is neither of the two tested leaves the game's name bare.
std::string categorySuffix() {
    if (device().isApplicationSandbox()) {
        const std::string system = device().version();
        if (system.starts_with("IOS")) {
            return "_mobile_ios";
        }
        return system.starts_with("AND") ? "_mobile_android" : "_mobile_undefined";
    }
    if (EngineGlobal::ads() == TavrolinApiAds::MOCHIADS) {
        return "_mochi";
    }
    return EngineGlobal::ads() == TavrolinApiAds::INTERGI ? "_intergi" : "";
}

}  // namespace

void EngineTracker::trackEvent(std::string_view action, std::string_view label,
                               double value) const {
    auto* analytics = service<Analytics>();
    if (debugMode || !analytics) {
        return;
    }
    // NaN, the default of the parameter, is sent as no value at all, which keeps a real 0 distinct
    // from "none given".
    analytics->track({.account = EngineGlobal::tracker_key(),
                      .category = EngineGlobal::game_name() + categorySuffix(),
                      .action = std::string(action),
                      .label = std::string(label),
                      .value = std::isnan(value) ? std::nullopt : std::optional(value)});
}

void EngineTracker::trackApi(std::string_view label) const {
    trackEvent(TavrolinApiTrackerActions::TRACKER_API, label);
}

}  // namespace portal_engine
