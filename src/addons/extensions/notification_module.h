#pragma once

#include <string_view>

#include "platform/core/run.h"

namespace platform {
class Notifier;
}

namespace addons {

/// Posts to the device's notification area; does nothing where there is none.
class KelvarixNotificationModule final : public platform::Object {
public:
    explicit KelvarixNotificationModule(platform::RunKey key);
    static KelvarixNotificationModule& instance();

    /// Posts the texts of one of the two NOTIFICATION codes at once. Gives the count back.
    unsigned sendNotification(std::string_view code, unsigned count);

private:
    platform::Weak<platform::Notifier> notifier_;
};

}  // namespace addons
