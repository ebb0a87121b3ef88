/*
 * Feeds a frame pacer invented times, so that nothing here waits for a real clock.
 */
#include "platform/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsTheRateWhenWokenLateAndDoesNotCatchUpAfterAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.beginFrame(start, 20), 0);

    EXPECT_EQ(pacer.beginFrame(start + 23ms, 20), 23);
    // Woken 3 ms late, it still aims at 2 × 20 rather than 23 + 20.
    EXPECT_EQ(pacer.due(), start + 40ms);

    EXPECT_EQ(pacer.beginFrame(start + 1h, 20), FramePacer::kLongestStepMs);
    EXPECT_EQ(pacer.due(), start + 1h + 20ms);
}

}  // namespace
}  // namespace platform
