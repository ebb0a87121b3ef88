/*
 * Checks how the progress bar moves to its goal over time and when it reports completion. A test
 * sets a goal, lets the host's time run and counts the COMPLETE events. The bar moves only while
 * time passes on the stage, so setting a goal never completes it at once.
 */
#include "portal_engine/gui/progress_bar.h"

#include "portal_engine/dialog_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::IsEmpty;
using testing::SizeIs;

class ProgressBarTest : public DialogFixture {
protected:
    std::shared_ptr<ProgressBar> addBar() {
        auto bar = root->add<ProgressBar>(ProgressBar::Look{.width = 300, .height = 40});
        hear(*bar, {ProgressBarEvent::COMPLETE});
        return bar;
    }
};

TEST_F(ProgressBarTest, CreepsThreeTimesSlowerInABrowserAndCompletesOnce) {
    for (const auto& [place, fillMs] :
         {std::pair(Platform::Desktop, 2930), std::pair(Platform::Browser, 8790)}) {
        device().platform = place;
        const auto bar = addBar();
        EXPECT_NEAR(bar->current_progress(), 12.16, 0.01);
        // A goal above 100 counts as 100. The waits bracket the end: nothing 100 ms before the
        // expected time, one event 100 ms after it.
        bar->set_goal_progress(250);
        host.wait(fillMs - 100);
        EXPECT_THAT(heard, IsEmpty());
        host.wait(200);
        EXPECT_THAT(heard, SizeIs(1));
        host.wait(500);
        EXPECT_THAT(takeHeard(), SizeIs(1));
        EXPECT_EQ(bar->current_progress(), 100);
    }
}

TEST_F(ProgressBarTest, FallsBackToALowerGoalAndJumpsInDebugMode) {
    const auto bar = addBar();
    bar->set_goal_progress(5);
    // NaN is ignored, so the goal stays at 5, below where the bar began.
    bar->set_goal_progress(std::nan(""));
    host.wait(50);
    EXPECT_EQ(bar->current_progress(), 5);
    bar->set_goal_progress_debug(100);
    EXPECT_THAT(heard, IsEmpty());
    host.wait(50);
    EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(ProgressBarTest, StopsWhenItLeavesTheStage) {
    const auto bar = addBar();
    bar->set_goal_progress_debug(100);
    bar->removeFromParent();
    host.wait(100);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace portal_engine
