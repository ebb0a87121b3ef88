#pragma once

#include <string_view>

#include "portal_engine/modules/publishing_module.h"

namespace portal_engine {

/// Saves a picture of the game to the player's gallery.
class ModuleSendGallery final : public PublishingModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SEND_GALLERY";

    ModuleSendGallery();

    /// Takes a display container, and the width and height of the area to draw.
    void activate(const platform::List& arguments = {}) override;

private:
    void handlerRemotingSendToGallery(const RemotingReply& reply);
};

}  // namespace portal_engine
