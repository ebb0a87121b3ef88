#pragma once

#include <string_view>

#include "portal_engine/modules/publishing_module.h"

namespace portal_engine {

/// Publishes a level under the name that the player types, with the central square of its picture.
class ModuleSendLevel final : public PublishingModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SEND_LEVEL";

    ModuleSendLevel();

    /// Takes the packed level, and a bitmap or none.
    void activate(const platform::List& arguments = {}) override;

private:
    void handlerRemotingSendLevel(const RemotingReply& reply);
};

}  // namespace portal_engine
