#pragma once

#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// Shows the pause dialog over the game until the player chooses Play.
class ModulePause final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_PAUSE";

    ModulePause();

    /// Raises PAUSE_ACTIVATE before anything is built.
    void activate(const platform::List& arguments = {}) override;
};

}  // namespace portal_engine
