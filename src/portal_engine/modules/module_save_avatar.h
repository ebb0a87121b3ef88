#pragma once

#include <string_view>

#include "portal_engine/modules/publishing_module.h"

namespace portal_engine {

/// Saves the player's avatar: its picture, and the game's data for it.
class ModuleSaveAvatar final : public PublishingModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SAVE_AVATAR";

    ModuleSaveAvatar();

    /// Takes the identifier of the avatar to replace or none, a display container, and packed data.
    void activate(const platform::List& arguments = {}) override;

private:
    void handlerOnResult();
    void handlerRemotingSaveAvatar(const RemotingReply& reply);
};

}  // namespace portal_engine
