#pragma once

#include "app/options.h"
#include "platform/core/run.h"

namespace app {

/// One run of the whole program: platform, frameworks and game, wired together. One exists at a
/// time. Make it, let a host provide its services, `start` it, and let the host run the frames.
class Application {
public:
    /// Sets the platform up as the options say. Nothing of the game exists yet.
    explicit Application(Options options);
    /// Flushes the stores.
    ~Application();

    /// Puts the game's entry object on the stage. Call it once.
    void start();

private:
    platform::Run run_;
    Options options_;
};

}  // namespace app
