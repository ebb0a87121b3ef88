#pragma once

#include <string_view>

#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// The base of the modules that publish something of the player's. Their scripts have one shape:
/// send, sign in when the portal asks for it, alert on a failure, and offer the link to friends.
class PublishingModule : public PrototypeModule {
public:
    /// Also lets go of what was published.
    void clearModule() override;

protected:
    struct Kind {
        std::string_view moduleName;
        std::string_view script;
        std::string_view canceledValue;
        std::string_view resultValue;
        /// The commands for a refusal, and for a refused session.
        std::string_view onRefused;
        std::string_view onSessionRefused;
    };

    explicit PublishingModule(const Kind& kind);

    /// Draws that area of a display container on black, as "bmp_data" and "png_data".
    void keepPicture(const platform::Value& clip, int width, int height);
    /// Goes on with the link that the reply has under `key`. One without it counts as a refusal.
    void offerLink(const RemotingReply& reply, std::string_view key);
    void onRefused(const RemotingReply& reply);

private:
    Kind kind_;
};

}  // namespace portal_engine
