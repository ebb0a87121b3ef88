/*
 * Sends pointer, key and right-click input in window coordinates and notes which objects hear of
 * it. The runtime stage lies over the game: the renderer's button gets a touch if nothing there
 * takes it and the renderer is running. What is heard gathers in one string, which some tests
 * empty between steps with std::exchange.
 */
#include "platform/display/input/input.h"

#include <gtest/gtest.h>

#include "platform/core/run.h"
#include "platform/display/button.h"
#include "platform/display/frame.h"
#include "platform/display/input/context_menu.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/quad.h"
#include "platform/display/renderer.h"
#include "platform/display/runtime_stage.h"
#include "platform/display/text/input_field.h"

namespace platform {
namespace {

/// The renderer's stage is shown at half size, 100 pixels from the top.
class InputRouting : public testing::Test {
protected:
    InputRouting() {
        // The stage is twice as large as its viewport, so the window point (25, 125) is (50, 50)
        // on the stage, the middle of the button.
        renderer->viewport = {0, 100, 384, 512};
        renderer->start();
        runFrame(frameIntervalMs());
        // The stage hears this because the button's event bubbles up to it.
        renderer->stage().addEventListener(Button::TRIGGERED, &run,
                                           [this] { heard += "triggered "; });
    }

    static void drag(Point from, Point to) {
        input().pointerDown(from);
        input().pointerMove(to);
        input().pointerUp(to);
    }
    static void tap(Point at) { drag(at, at); }

    // Declared first, so it exists before the renderer and the button are made and outlives them.
    platform::Run run;
    std::shared_ptr<Renderer> renderer = std::make_shared<Renderer>(nullptr);
    std::shared_ptr<Button> button =
        renderer->stage().add<Button>(Texture::fromBitmap(std::make_shared<Bitmap>(100, 100)));
    std::string heard;
};

TEST_F(InputRouting, AButtonIsTriggeredOnlyByAPressThatStaysNearIt) {
    tap({25, 125});
    EXPECT_EQ(std::exchange(heard, ""), "triggered ");

    // The far point is (400, 50) on the stage, 300 pixels beyond the button's right edge. Neither
    // leaving the button nor arriving on it with the finger down may trigger.
    drag({25, 125}, {200, 125});
    drag({200, 125}, {25, 125});
    button->setEnabled(false);
    tap({25, 125});
    EXPECT_EQ(heard, "");
}

TEST_F(InputRouting, TheRuntimeStageAndAStoppedRendererKeepTouchesFromTheGame) {
    // The renderer still runs here, so the cover alone keeps the first tap away; for the second
    // tap the cover is gone and the renderer stopped.
    const auto cover = runtimeStage().add<Quad>(768, 1024, kBlack);
    tap({25, 125});
    cover->removeFromParent();
    renderer->stop();
    tap({25, 125});

    EXPECT_EQ(heard, "");
}

TEST_F(InputRouting, ATouchKeepsItsTargetAndKnowsOfOtherFingers) {
    std::vector<Point> alone;
    button->addEventListener(TouchEvent::TOUCH, &run, [&](const Event& event) {
        if (const Touch* touch =
                dynamic_cast<const TouchEvent&>(event).soleTouch(renderer->stage())) {
            alone.push_back(touch->global);
        }
    });

    input().pointerDown({10, 110}, 1);
    input().pointerDown({300, 300}, 2);
    // Two fingers are down, so soleTouch gives nothing and this move is not recorded.
    input().pointerMove({20, 110}, 1);
    input().pointerUp({300, 300}, 2);
    // This is (600, 600) on the stage, far off the button, which still hears the end of the touch
    // that began on it.
    input().pointerUp({300, 400}, 1);

    EXPECT_EQ(alone, (std::vector<Point>{{20, 20}, {600, 600}}));
}

TEST_F(InputRouting, AClickNeedsBothEndsOnTheObjectThoughNotOnTheSamePart) {
    const auto clip = runtimeStage().add<Sprite>();
    clip->add<Quad>(10, 10, kWhite);
    clip->add<Quad>(10, 10, kWhite)->x = 10;
    for (const auto type : {PointerEvent::OVER, PointerEvent::OUT, PointerEvent::PRESS,
                            PointerEvent::RELEASE, PointerEvent::CLICK}) {
        clip->addEventListener(type, &run, [this, type] {
            // Without an underscore, find gives npos, npos + 1 wraps to 0 and the whole name is
            // kept.
            heard += std::string(type.substr(type.find('_') + 1)) + " ";
        });
    }

    // Crossing from one quad to the other at x = 10 stays within the clip, so no "out" is heard.
    drag({5, 5}, {15, 5});
    EXPECT_EQ(std::exchange(heard, ""), "over press release click ");
    // The pointer was left on the clip at (15, 5), so there is no second "over". The release at x
    // = 50 is outside and makes no click.
    drag({5, 5}, {50, 5});
    EXPECT_EQ(heard, "press out ");
}

TEST_F(InputRouting, ADraggedObjectStaysWithinItsLimits) {
    const auto thumb = runtimeStage().add<Quad>(10, 10, kWhite);
    input().pointerDown({5, 5});
    // Limits of zero width allow vertical movement only. The grip at (5, 5) is kept: a pointer at
    // y = 25 puts the thumb at 20, and one at 500 would put it at 495, which is held to 50.
    input().startDrag(*thumb, {0, 0, 0, 50});

    input().pointerMove({40, 25});
    EXPECT_EQ(thumb->position(), (Point{0, 20}));
    input().pointerMove({40, 500});
    EXPECT_EQ(thumb->position(), (Point{0, 50}));
}

TEST_F(InputRouting, TabGoesRoundTheShownFieldsInTheirOrder) {
    const auto second = runtimeStage().add<InputField>(50, 20);
    runtimeStage().add<InputField>(50, 20)->visible = false;
    const auto first = runtimeStage().add<InputField>(50, 20);
    second->setTabIndex(1);

    // The field added last has no index set and comes before index 1; the hidden one is passed
    // over, and after the last field the round begins again.
    for (const auto& expected : {first, second, first}) {
        input().keyDown(Key::Tab);
        EXPECT_EQ(runtimeStage().focus(), expected.get());
    }
    // Hiding the focused field takes the focus from it.
    first->visible = false;
    EXPECT_EQ(runtimeStage().focus(), nullptr);
}

TEST_F(InputRouting, TheRootsMenuOpensAnywhereAndTakesTheNextClick) {
    const auto root = runtimeStage().add<Sprite>();
    root->contextMenu = std::make_shared<ContextMenu>();
    root->contextMenu->items.push_back(
        {.caption = "More", .onSelect = {&run, [this] { heard += "more "; }}});

    input().rightClick({300, 300});
    // This tap is over the game's button, yet it merely closes the menu; otherwise "triggered "
    // would be heard too.
    tap({25, 125});
    input().rightClick({300, 300});
    // A point 20 pixels right of and below the place of opening lies on the menu's single entry.
    tap({320, 320});

    EXPECT_EQ(heard, "more ");
    EXPECT_EQ(runtimeStage().numChildren(), 1);

    input().rightClick({300, 300});
    runtimeStage().resizeScreen(2000, 2000);
    EXPECT_EQ(runtimeStage().numChildren(), 1) << "a resize closes the menu";
}

}  // namespace
}  // namespace platform
