/*
 * Runs frames of a given length by hand to set the renderer's own juggler against the global
 * tweens, and checks which renderer counts as the current one.
 */
#include "platform/display/renderer.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/run.h"
#include "platform/display/frame.h"
#include "platform/display/quad.h"

namespace platform {
namespace {

TEST(Renderer, ItsFramesAndJugglerStandStillWhileItIsStoppedButOtherTweensGoOn) {
    platform::Run run;
    const auto box = std::make_shared<Quad>(10, 10, kWhite);
    Renderer renderer(box);
    int frames = 0;
    renderer.stage().addEventListener(Stage::ENTER_FRAME, &run, [&frames] { ++frames; });
    renderer.juggler().to(*box, {.x = 100}, {.time = 1, .ease = Ease::Linear});
    tweens().to(*box, {.y = 100}, {.time = 1, .ease = Ease::Linear});

    renderer.start();
    // The renderer misses the middle one of three frames of 250 ms: its tween gets 0.5 s and
    // brings x to 50, while the global one gets 0.75 s and brings y to 75.
    runFrame(250);
    renderer.stop();
    runFrame(250);
    renderer.start();
    runFrame(250);

    EXPECT_EQ(frames, 2);
    EXPECT_EQ(box->position(), (Point{50, 75}));
}

TEST(Renderer, TheOneMadeLastIsShownAndAskingForNoneIsAnError) {
    platform::Run run;
    // This has to come before the renderer is made, since making it is enough to become current,
    // without a start.
    EXPECT_EQ(Renderer::current(), nullptr);
    EXPECT_THROW(Renderer::shown(), std::logic_error);
    Renderer renderer(std::make_shared<Quad>(10, 10, kWhite));
    EXPECT_EQ(&Renderer::shown(), &renderer);
}

}  // namespace
}  // namespace platform
