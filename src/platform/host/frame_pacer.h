#pragma once

#include <chrono>

namespace platform {

/// Says when the next frame is due in real time, and how far each frame moves the run's clock.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the application goes on where it was, instead of leaping ahead.
    static constexpr double kLongestStepMs = 250;

    explicit FramePacer(Clock::time_point start) : last_(start), due_(start) {}

    Clock::time_point due() const { return due_; }

    /// Begins a frame and gives its step in milliseconds. The next is due `intervalMs` after this
    /// one was, so that waking late does not lower the rate; frames that were missed are dropped.
    double beginFrame(Clock::time_point now, double intervalMs);

private:
    Clock::time_point last_;
    Clock::time_point due_;
};

}  // namespace platform
