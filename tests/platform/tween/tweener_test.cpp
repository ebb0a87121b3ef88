/*
 * Advances tweens in steps of a sixtieth of a second and checks where the values land and which
 * completions are called, and in what order. Each completion appends a letter to one string.
 */
#include "platform/tween/tweener.h"

#include <gtest/gtest.h>

#include "platform/display/quad.h"

namespace platform {
namespace {

class Tweening : public testing::Test {
protected:
    void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            tweener.advanceTweens(1.0 / 60);
        }
    }
    Callback<> note(char letter) {
        return {&owner, [this, letter] { completed += letter; }};
    }

    Tweener tweener;
    Object owner;
    std::shared_ptr<Quad> box = std::make_shared<Quad>(10, 10, kWhite);
    std::string completed;
};

TEST_F(Tweening, LandsExactlyAndOnTheFrameThatTheTimeGives) {
    // Both end on frame 24: 0.4 seconds at 60 frames a second, and 14 frames of delay plus 10 of
    // movement. The rounding in 24 additions of 1/60 must not shift the first one by a frame.
    tweener.to(*box, {.x = 120}, {.time = 0.4, .ease = Ease::Linear, .onComplete = note('a')});
    tweener.to(*box, {.alpha = 0},
               {.time = 10, .delay = 14, .useFrames = true, .onComplete = note('b')});

    runFrames(12);
    EXPECT_NEAR(box->x, 60, 1e-9);
    EXPECT_EQ(box->alpha, 1);
    runFrames(11);
    EXPECT_EQ(completed, "");
    runFrames(1);
    EXPECT_EQ(completed, "ab");
    EXPECT_EQ(box->x, 120);
}

TEST_F(Tweening, ANewTweenOfTheSamePropertiesDropsTheOldCompletion) {
    tweener.to(*box, {.x = 100, .y = 100}, {.time = 0.1, .onComplete = note('a')});
    tweener.to(*box, {.alpha = 0}, {.time = 0.1, .onComplete = note('b')});
    runFrames(2);
    // Replaces the first tween after 2 of its 6 frames, so "a" is never noted. The alpha tween
    // shares no property with it and still completes.
    tweener.to(*box, {.x = -5, .y = -5}, {.time = 0.2, .onComplete = note('c')});

    runFrames(30);

    EXPECT_EQ(completed, "bc");
    EXPECT_EQ(box->position(), (Point{-5, -5}));
}

TEST_F(Tweening, EndsWithItsTargetEvenInsideAnotherCompletion) {
    // This completion releases the last owner of the target while the second tween is due in the
    // same frame; that one must be dropped without its callback.
    tweener.to(*box, {.x = 1}, {.onComplete = {&owner, [this] { box.reset(); }}});
    tweener.to(*box, {.y = 1}, {.onComplete = note('a')});

    runFrames(1);

    EXPECT_EQ(completed, "");
    EXPECT_TRUE(tweener.idle());
}

TEST(Easing, EveryCurveRunsWithoutAJumpFromZeroToOne) {
    constexpr int kSteps = 2000;
    // Relies on InOutQuart being the last curve in the enumeration.
    for (int curve = 0; curve <= static_cast<int>(Ease::InOutQuart); ++curve) {
        for (int step = 0; step < kSteps; ++step) {
            const auto at = [&](int n) {
                return ease(Ease(curve), static_cast<double>(n) / kSteps);
            };
            ASSERT_NEAR(at(step), at(step + 1), 0.02) << "curve " << curve << ", step " << step;
        }
    }
}

}  // namespace
}  // namespace platform
