#pragma once

#include "platform/core/events.h"
#include "platform/core/run.h"

namespace platform {
class BannerAds;
}

namespace addons {

/// The advertising banner. IADS_BEGIN and IADS_FINISHED alternate around the player's visits to it.
class KelvarixIAdsModule final : public platform::EventDispatcher {
public:
    static constexpr unsigned kNoBanner = 0;
    static constexpr unsigned kTop = 1;

    explicit KelvarixIAdsModule(platform::RunKey /*key*/) {}
    static KelvarixIAdsModule& instance();

    /// Any position but the two above means the bottom.
    void ini(unsigned position);

    /// The choice is remembered, also before `ini`.
    void show();
    void hide();
    /// Takes a banner that is meant to be shown away for a while, or brings it back.
    void setTmpShow(bool shown);

private:
    void attach(bool attached);
    void setActing(bool acting);

    /// Empty unless there is a banner.
    platform::Weak<platform::BannerAds> banner_;
    bool show_ = true;
    bool acting_ = false;
};

}  // namespace addons
