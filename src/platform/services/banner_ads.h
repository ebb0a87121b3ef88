#pragma once

#include <string_view>

#include "platform/core/events.h"

namespace platform {

/// A device's advertising banner, which the system draws above both stages.
class BannerAds : public EventDispatcher {
public:
    /// The player has opened the advertisement, and has come back from it.
    static constexpr std::string_view ACTION_STARTING = "action_starting";
    static constexpr std::string_view ACTION_COMPLETE = "action_complete";

    virtual bool isSupported() const = 0;
    /// `edge` is "top" or "bottom".
    virtual void create(std::string_view edge) = 0;
    virtual void setAttached(bool attached) = 0;
};

}  // namespace platform
