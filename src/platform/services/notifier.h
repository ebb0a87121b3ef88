#pragma once

#include <string>
#include <string_view>

#include "platform/core/events.h"

namespace platform {

struct LocalNotification {
    enum class AlertPolicy { First, Each };
    enum class Icon { Information, Alert };

    std::string ticker;
    std::string title;
    std::string body;
    std::string actionLabel;
    AlertPolicy alertPolicy = AlertPolicy::First;
    bool cancelOnSelect = false;
    bool hasAction = false;
    Icon icon = Icon::Information;
    /// Shown on the application's icon.
    unsigned number = 0;
    bool ongoing = false;
    bool playSound = false;
    bool repeatUntilAcknowledged = false;
    bool vibrate = false;
};

/// A device's notification area.
class Notifier : public EventDispatcher {
public:
    /// The player has acted on a notification; the value is its code.
    static constexpr std::string_view ACTION = "action";
    static constexpr std::string_view STATUS = "status";

    /// Posts at once, in place of an earlier notification with that code.
    virtual void post(std::string_view code, const LocalNotification& notification) = 0;
};

}  // namespace platform
