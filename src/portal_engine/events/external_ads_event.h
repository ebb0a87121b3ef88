#pragma once

#include <string_view>

namespace portal_engine {

/// The events of the engine's bus with which `ModuleExternalAds::showAd` is answered. Either of the
/// last two ends the advertisement.
struct ExternalAdsEvent {
    static constexpr std::string_view START = "ad_start";
    static constexpr std::string_view FINISH = "ad_finish";
    static constexpr std::string_view SKIP = "ad_skip";
};

}  // namespace portal_engine
