#pragma once

#include <string_view>

#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// Lets the player rate the shared level that the game was started with, as good or bad.
class ModuleRateLevel final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_RATE_LEVEL = "MODULE_RATE_LEVEL";

    ModuleRateLevel();

    /// Without a shared level it is canceled at once.
    void activate(const platform::List& arguments = {}) override;

private:
    void chooseGood();
    void chooseBad();
    void sendRating();
    void handlerRemotingRateLevel(const RemotingReply& reply);

    bool good_ = false;
};

}  // namespace portal_engine
