#pragma once

#include "platform/core/events.h"
#include "platform/core/run.h"

namespace platform {
class RatingPrompt;
}

namespace addons {

/// Asks the player to rate the application in the device's store.
class KelvarixRateBoxModule final : public platform::EventDispatcher {
public:
    explicit KelvarixRateBoxModule(platform::RunKey /*key*/) {}
    static KelvarixRateBoxModule& instance();

    void ini();
    /// Shows the prompt when it is due. RATEBOX_RATED follows the player's choice, whichever it is;
    /// it comes at once where there is no prompt, and not at all when the prompt is not due.
    void rate();

private:
    void subscribe();
    void finish(std::string_view outcome);

    /// Empty unless the device supports it.
    platform::Weak<platform::RatingPrompt> prompt_;
};

}  // namespace addons
