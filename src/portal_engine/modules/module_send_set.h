#pragma once

#include <string_view>

#include "portal_engine/modules/publishing_module.h"

namespace portal_engine {

/// Publishes a set, which is data of the game's own making, at once and without a sign-in.
class ModuleSendSet final : public PublishingModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SEND_SET";

    ModuleSendSet();

    /// Takes the packed set.
    void activate(const platform::List& arguments = {}) override;

private:
    void handlerRemotingSendSet(const RemotingReply& reply);
};

}  // namespace portal_engine
