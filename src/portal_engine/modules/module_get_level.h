#pragma once

#include "portal_engine/modules/shared_content_loader.h"

namespace portal_engine {

/// Loads the shared level that the launch parameter "level" names.
class ModuleGetLevel final : public SharedContentLoader {
public:
    ModuleGetLevel();

    bool level_initialized() const { return finished(); }
    /// Kept even when the level could not be fetched.
    const std::optional<std::string>& level_id() const { return id_; }
    const std::optional<std::string>& getGlobalLevelId() const { return id_; }
    /// Packed-object text.
    const std::optional<std::string>& level_data() const { return level_data_; }
    /// Null when there is no level, or it does not unpack.
    platform::Value getGlobalLevel() const;
    /// "level", "image_url", "level_url" and "level_name", each null when unknown.
    platform::Record getGlobalLevelInfo() const;

    /// Ends the lookup. The loader calls it itself.
    void levelIntiaized() { finish(level_data_); }

private:
    void takeIn(const platform::Value& content) override;

    std::optional<std::string> level_data_;
    std::optional<std::string> imageUrl_;
    std::optional<std::string> levelUrl_;
    std::optional<std::string> levelName_;
};

}  // namespace portal_engine
