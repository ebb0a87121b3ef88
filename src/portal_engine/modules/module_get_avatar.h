#pragma once

#include "portal_engine/modules/shared_content_loader.h"

namespace portal_engine {

/// Loads the avatar that the launch parameter "avatar" names.
class ModuleGetAvatar final : public SharedContentLoader {
public:
    ModuleGetAvatar();

    bool avatar_initialized() const { return finished(); }
    /// The avatar that the next save replaces.
    const std::optional<std::string>& avatar_id() const { return id_; }
    void set_avatar_id(std::optional<std::string> id) { id_ = std::move(id); }
    const std::optional<std::string>& getGlobalAvatarId() const { return id_; }
    /// Packed-object text; `UNSET` until the lookup has ended.
    const std::optional<std::string>& avatar_data() const { return avatar_data_; }
    /// Null when there is no avatar, or it does not unpack.
    platform::Value getGlobalAvatar() const;

    /// Ends the lookup. The loader calls it itself.
    void avatarIntialized() { finish(avatar_data_); }

private:
    void takeIn(const platform::Value& content) override;

    std::optional<std::string> avatar_data_{UNSET};
};

}  // namespace portal_engine
