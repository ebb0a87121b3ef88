#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/callback.h"

namespace platform {

/// The run's clock and all that waits on it. The host moves the clock, so under the headless host
/// time is virtual. Every task ends with the owner of its callback.
class Scheduler {
public:
    /// Milliseconds since the run began.
    double now() const { return now_; }
    /// Milliseconds since 1970-01-01 UTC.
    double epochMs() const { return epochAtStart_ + now_; }
    void setEpochMs(double epochMs) { epochAtStart_ = epochMs - now_; }

    /// Calls back once, `delayMs` from now.
    void after(double delayMs, Callback<> task);
    /// Calls back once, on the `frames`-th frame of the runtime's stage from now; 0 counts as 1.
    void afterFrames(int frames, Callback<> task);
    /// Calls back as soon as the event loop turns, never inside this call.
    void post(Callback<> task) { after(0, std::move(task)); }

    /// For the host: moves the clock to `timeMs`, running each timed task at its own moment.
    void advanceTo(double timeMs);
    /// For the host: counts one frame and runs the tasks that waited for it.
    void countFrame();
    /// For the host: when the next timed task is due.
    std::optional<double> nextDueTime() const;
    bool waitsForFrames() const { return !framed_.empty(); }

private:
    double now_ = 0;
    double epochAtStart_ = 0;
    std::int64_t frame_ = 0;
    std::multimap<double, Callback<>> timed_;
    std::multimap<std::int64_t, Callback<>> framed_;
};

Scheduler& scheduler();

/// A timer that can be stopped and started again. It stops when it is destroyed, and when the
/// owner of its callback is gone; the callback itself may do either.
class Timer {
public:
    Timer();
    ~Timer();

    /// Each replaces whatever the timer was waiting for.
    void startOnce(double delayMs, Callback<> task);
    void startRepeating(double intervalMs, Callback<> task);

    void stop();
    bool running() const;

private:
    class Ticking;
    std::unique_ptr<Ticking> ticking_;
};

}  // namespace platform
