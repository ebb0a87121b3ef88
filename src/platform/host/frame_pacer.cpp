/*
 * Keeps frames on a steady beat and measures the time between them.
 */
#include "platform/host/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace platform {

double FramePacer::beginFrame(Clock::time_point now, double intervalMs) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const auto interval = std::chrono::duration_cast<Clock::duration>(Milliseconds(intervalMs));
    const bool missedOne = now >= due_ + interval;
    // With 20 ms frames due at 100, waking at 110 gives 120, but waking at 125 gives 145.
    due_ = (missedOne ? now : due_) + interval;
    const Milliseconds step = now - std::exchange(last_, now);
    return std::min(step.count(), kLongestStepMs);
}

}  // namespace platform
