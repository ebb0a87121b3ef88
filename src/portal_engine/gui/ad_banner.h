#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/display/sprite.h"

namespace portal_engine {

/// An outside network's banner on the pre-game screen. It is only ever a picture, and only from the
/// host of the setting "banner_url". When none can be had it stays empty and says nothing.
class AdBanner final : public platform::Sprite {
public:
    /// Starts the download. The picture is centred in that room, and shrunk if it does not fit.
    AdBanner(double width, double height, platform::Callback<> arrived);

    /// The configured address with the pools of the start options, or else those of the settings.
    static std::string address();

private:
    void show(std::shared_ptr<const platform::Bitmap> picture);

    platform::Rect room_;
    platform::Callback<> arrived_;
};

}  // namespace portal_engine
