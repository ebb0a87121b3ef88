/*
 * Keeps tasks in two ordered maps, one by due time and one by due frame, which run when the host
 * advances the clock or counts a frame. A `Timer` builds on the timed map: each start makes a
 * `Ticking` that schedules itself, and a repeating one does so again at each tick.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/run.h"

namespace platform {

void Scheduler::after(double delayMs, Callback<> task) {
    // Tasks due at the same time run in the order they were added, which `std::multimap` keeps for
    // equal keys.
    timed_.emplace(now_ + std::max(0.0, delayMs), std::move(task));
}

void Scheduler::afterFrames(int frames, Callback<> task) {
    // With at least one frame to wait, a task added during `countFrame` cannot run in that same
    // call.
    framed_.emplace(frame_ + std::max(1, frames), std::move(task));
}

void Scheduler::advanceTo(double timeMs) {
    while (!timed_.empty() && timed_.begin()->first <= timeMs) {
        // Taken out before it runs, so the task may freely schedule others; those due by `timeMs`
        // still run in this loop. Advancing from 0 to 100 fires a 30 ms repeating timer at 30, 60
        // and 90.
        const auto due = timed_.extract(timed_.begin());
        now_ = std::max(now_, due.key());
        due.mapped()();
    }
    now_ = std::max(now_, timeMs);
}

void Scheduler::countFrame() {
    ++frame_;
    while (!framed_.empty() && framed_.begin()->first <= frame_) {
        framed_.extract(framed_.begin()).mapped()();
    }
}

std::optional<double> Scheduler::nextDueTime() const {
    return timed_.empty() ? std::nullopt : std::optional(timed_.begin()->first);
}

Scheduler& scheduler() {
    return perRun<Scheduler>();
}

/// One start of a timer. It owns the scheduled task, so destroying it cancels that.
class Timer::Ticking final : public Object {
public:
    Ticking(double intervalMs, bool repeats, Callback<> task)
        : intervalMs_(intervalMs), repeats_(repeats), task_(std::move(task)) {
        wait();
    }

    bool running() const { return static_cast<bool>(task_); }

private:
    void wait() { scheduler().after(intervalMs_, {this, &Ticking::fire}); }

    void fire() {
        // The callback may stop or restart the timer, which destroys this object and `task_` with
        // it. So the call goes through a copy and comes last, after all use of members.
        const Callback<> task = task_;
        if (repeats_ && task) {
            wait();
        } else {
            // Cleared before the call, so a one-time timer no longer counts as running inside its
            // own callback.
            task_ = {};
        }
        task();
    }

    double intervalMs_;
    bool repeats_;
    Callback<> task_;
};

Timer::Timer() = default;
Timer::~Timer() = default;

void Timer::startOnce(double delayMs, Callback<> task) {
    ticking_ = std::make_unique<Ticking>(delayMs, false, std::move(task));
}

void Timer::startRepeating(double intervalMs, Callback<> task) {
    // An interval of 0 would keep the clock from ever moving on.
    ticking_ = std::make_unique<Ticking>(std::max(1.0, intervalMs), true, std::move(task));
}

void Timer::stop() {
    ticking_.reset();
}

bool Timer::running() const {
    return ticking_ && ticking_->running();
}

}  // namespace platform
