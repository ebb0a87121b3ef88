#pragma once

#include <memory>

#include "platform/core/bitmap.h"

namespace platform {

/// Runs the application without a window, on a virtual clock that moves only when told to. Nothing
/// is drawn unless a picture is asked for.
class HeadlessHost {
public:
    /// Runs one frame. Requests in flight first get some real time to end (those that their
    /// answers ask for wait for the next frame), and pictures being decoded all the time they need.
    void step();
    /// Runs whole frames until that much time has passed. What the last frame overshoots counts
    /// towards the next wait, so many short waits add up to the same as one long one.
    void wait(double milliseconds);

    /// The screen as it looks now.
    static std::shared_ptr<Bitmap> picture();

private:
    double overshootMs_ = 0;
};

}  // namespace platform
