#pragma once

#include <string_view>

#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// Shows the link of something just published, and has the portal mail it to the player's friends.
/// It runs as a sub-module of the publishing modules.
class ModuleSendUrlToFriends final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SEND_URL_TO_FRIENDS";

    ModuleSendUrlToFriends();

    /// Takes the link, and the phrases of the dialog's title and explanation.
    void activate(const platform::List& arguments = {}) override;

private:
    void handlerRemotingSendUrlToFriends(const RemotingReply& reply);
};

}  // namespace portal_engine
