/*
 * Checks that tasks run at their due time or frame, and that they stop with their owner or timer.
 */
#include "platform/core/scheduler.h"

#include <gmock/gmock.h>

#include "platform/core/run.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Scheduler, RunsEachTaskAtItsOwnMomentUnlessItsOwnerIsGone) {
    platform::Run run;
    Object leaving;
    std::vector<double> moments;
    const auto note = [&] { moments.push_back(scheduler().now()); };
    scheduler().after(30, {&run, note});
    scheduler().after(20, {&leaving, note});
    // Due at 10, this asks for 5 more and gets 15, counted from its own moment and not from the
    // 100 advanced to. The task at 20 is missing because its owner is disposed.
    scheduler().after(10, {&run, [&] { scheduler().after(5, {&run, note}); }});
    leaving.dispose();

    scheduler().advanceTo(100);

    EXPECT_THAT(moments, ElementsAre(15, 30));
}

TEST(Scheduler, CountsFramesFromTheNextOne) {
    platform::Run run;
    int calls = 0;
    // The inner task must wait through two counted frames and run on the third, once.
    scheduler().afterFrames(0, {&run, [&] {
                                    scheduler().afterFrames(2, {&run, [&] { ++calls; }});
                                }});

    scheduler().countFrame();
    scheduler().countFrame();
    EXPECT_EQ(calls, 0);
    scheduler().countFrame();
    EXPECT_EQ(calls, 1);
}

TEST(Timer, RepeatsUntilItsOwnCallbackDestroysIt) {
    platform::Run run;
    auto timer = std::make_unique<Timer>();
    int ticks = 0;
    timer->startOnce(1, {&run, [] { FAIL(); }});
    // Starting again replaces the single shot, whose callback would fail the test. The ticks come
    // at 50, 100 and 150, and the third destroys the timer from within its own callback.
    timer->startRepeating(50, {&run, [&] {
                                   if (++ticks == 3) {
                                       timer.reset();
                                   }
                               }});

    scheduler().advanceTo(1000);

    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(scheduler().nextDueTime());
}

}  // namespace
}  // namespace platform
