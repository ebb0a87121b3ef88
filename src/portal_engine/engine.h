#pragma once

#include "platform/display/sprite.h"

namespace portal_engine {

/// The portal engine's root object: the one entry for actions, the bus on which modules and dialogs
/// talk, and the holder of the modal state, in which a dialog covers the game.
class Engine final : public platform::Sprite {
public:
    /// Becomes `EngineGlobal::engine`.
    Engine();

    /// Runs an action: its name, then its arguments. Only queries and links have an answer.
    platform::Value action(const platform::List& arguments);

    bool modal() const { return modal_; }
    /// The program runs as an installed application.
    static bool isAppRuntime();

private:
    bool modal_ = false;
};

}  // namespace portal_engine
