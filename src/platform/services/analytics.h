#pragma once

#include <optional>
#include <string>

namespace platform {

struct AnalyticsEvent {
    /// The publisher's account identifier.
    std::string account;
    std::string category;
    std::string action;
    std::string label;
    std::optional<double> value;
};

/// A web-analytics tracker. Its failures stay inside it.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void track(const AnalyticsEvent& event) = 0;
};

}  // namespace platform
