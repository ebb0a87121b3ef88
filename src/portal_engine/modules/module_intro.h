#pragma once

#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// Plays the portal's intro after Play. It prepares its clip while the pre-game screen shows, and
/// always ends with `EngineCloseEvent::INTRO_ON_RESULT`, with or without an intro.
class ModuleIntro final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_INTRO";

    ModuleIntro();

    /// Takes one flag: debug mode, which has no intro. Raises INTRO_INITIALIZED when prepared.
    void activate(const platform::List& arguments = {}) override;
    bool intro_initialised() const { return modul_initialised(); }
    void show(bool skip = false);

private:
    /// Its dialog is shown by `show`, which ends the intro when the script lacks it.
    bool needsStart() const override { return false; }
    void start() override;
};

}  // namespace portal_engine
