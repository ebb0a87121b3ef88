#pragma once

#include <memory>
#include <string>

#include "platform/core/bitmap.h"

union SDL_Event;

namespace platform {

class SdlSystem;
class Window;

struct WindowOptions {
    std::string title;
    /// Null for none.
    std::shared_ptr<const Bitmap> icon;
    /// Shrinks the device's screen until it fits the display.
    bool fitsDisplay = true;
    /// Gives the device the user's language.
    bool followsLocale = true;
};

/// Runs the application in a desktop window, in real time. Make it inside a run, before anything
/// has asked for the stage: it completes `device()` and provides the desktop's services.
class SdlHost {
public:
    /// A `FatalError` when no window can be had.
    explicit SdlHost(const WindowOptions& options);
    ~SdlHost();

    /// Runs frames until the window is closed, or the process is asked to end.
    void run();
    /// Makes `run` return once the frame under way is over.
    void stop() { running_ = false; }

private:
    bool mayDoze() const;
    void runFrameWithInput(double stepMs);
    void handleEvents();
    void handle(const SDL_Event& event);
    void followMinimizing();
    void followStage();

    std::unique_ptr<SdlSystem> system_;
    std::unique_ptr<Window> window_;
    bool running_ = false;
    bool minimized_ = false;
    int stillFrames_ = 0;
};

}  // namespace platform
