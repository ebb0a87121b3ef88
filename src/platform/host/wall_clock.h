#pragma once

#include <chrono>

namespace platform {

/// The real date in milliseconds since 1970, for setting the scheduler's. All else asks the
/// scheduler, so that a run can be repeated.
inline double wallClockMs() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<double>(sinceEpoch.count());
}

}  // namespace platform
