#pragma once

#include <string_view>

#include "platform/core/numbers.h"

namespace portal_engine {

/// Reports the portal framework's analytics events, under the game's name and where it runs.
class EngineTracker {
public:
    /// In debug mode nothing is sent.
    bool debugMode = false;

    void trackEvent(std::string_view action, std::string_view label,
                    double value = platform::kNotANumber) const;
    /// An event with the action "api".
    void trackApi(std::string_view label) const;
};

}  // namespace portal_engine
