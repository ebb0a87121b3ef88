#pragma once

#include "portal_engine/modules/shared_content_loader.h"

namespace portal_engine {

/// Loads the set that the launch parameter "set" names.
class ModuleGetSet final : public SharedContentLoader {
public:
    ModuleGetSet();

    bool set_initialized() const { return finished(); }
    const std::optional<std::string>& getGlobalSetId() const { return id_; }
    /// Packed-object text.
    const std::optional<std::string>& set_data() const { return set_data_; }
    /// Null when there is no set, or it does not unpack.
    platform::Value getGlobalSet() const;

    /// Ends the lookup. The loader calls it itself.
    void setIntiaized() { finish(set_data_); }

private:
    void takeIn(const platform::Value& content) override;

    std::optional<std::string> set_data_;
};

}  // namespace portal_engine
