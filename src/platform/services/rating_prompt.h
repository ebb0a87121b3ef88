#pragma once

#include <string>
#include <string_view>

#include "platform/core/events.h"

namespace platform {

/// A device's prompt to rate the application in its store. It keeps its own record of launches and
/// of the player's answers.
class RatingPrompt : public EventDispatcher {
public:
    static constexpr std::string_view DISPLAYED = "displayed";
    static constexpr std::string_view RATE_SELECTED = "rate_selected";
    static constexpr std::string_view LATER_SELECTED = "later_selected";
    static constexpr std::string_view NEVER_SELECTED = "never_selected";

    struct Texts {
        std::string title;
        std::string message;
        std::string rateNow;
        std::string notNow;
        std::string never;
    };

    /// What must have passed before the prompt is due.
    struct Thresholds {
        int launches = 0;
        int events = 0;
        int days = 0;
        int daysAfterLater = 0;
    };

    virtual bool isSupported() const = 0;
    virtual void create(std::string_view storeId, const Texts& texts,
                        const Thresholds& thresholds) = 0;
    virtual void setAutoPrompt(bool on) = 0;
    virtual void recordLaunch() = 0;

    virtual bool conditionsMet() const = 0;
    virtual bool isVersionRated() const = 0;
    virtual void show(const Texts& texts) = 0;
};

}  // namespace platform
