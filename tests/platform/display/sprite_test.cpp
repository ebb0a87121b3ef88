/*
 * Builds a panel with one box in it and checks coordinates, stage events, hit tests and draw lists
 * through the tree. The panel starts without a parent; tests that need a stage add it to the
 * runtime stage themselves.
 */
#include "platform/display/sprite.h"

#include <numbers>

#include <gtest/gtest.h>

#include "platform/core/run.h"
#include "platform/display/frame.h"
#include "platform/display/quad.h"
#include "platform/display/runtime_stage.h"

namespace platform {
namespace {

class DisplayTree : public testing::Test {
protected:
    platform::Run run;
    // Has to stand before the box, whose initialiser adds to it.
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Quad> box = panel->add<Quad>(40, 20, kWhite);
};

TEST_F(DisplayTree, MapsPointsAndBoundsThroughPivotScaleAndRotation) {
    runtimeStage().addChild(panel);
    panel->setPosition({100, 200});
    panel->setScale(2);
    box->centerPivot();
    box->rotation = std::numbers::pi / 2;

    // The point is 20 right of the pivot; the quarter turn makes that 20 down, the panel's scale
    // 40 down, and its position gives (100, 240).
    EXPECT_LT(distance(box->localToGlobal({40, 10}), {100, 240}), 1e-9);
    EXPECT_LT(distance(box->globalToLocal({100, 240}), {40, 10}), 1e-9);
    EXPECT_NEAR(panel->width(), 40, 1e-9);
    // The turned box is 40 high in the panel, so a height of 20 needs a scale of 0.5.
    panel->setHeight(20);
    EXPECT_NEAR(panel->scaleY, 0.5, 1e-9);
}

TEST_F(DisplayTree, TellsDescendantsOfTheStageButNotOfAMoveWithinIt) {
    std::string heard;
    box->addEventListener(DisplayObject::ADDED_TO_STAGE, &run, [&] { heard += "+"; });
    box->addEventListener(DisplayObject::REMOVED_FROM_STAGE, &run, [&] {
        // The box must still have its stage while it hears of the removal. Removing the panel
        // again from in here must not send the event twice.
        heard += box->stage() ? "-" : "?";
        panel->removeFromParent();
    });

    runtimeStage().addChild(panel);
    // Goes straight from one parent to another on the same stage, so no event is heard.
    runtimeStage().add<Sprite>()->addChild(panel);
    panel->dispose();
    panel->dispose();

    EXPECT_EQ(heard, "+-");
    EXPECT_TRUE(box->disposed());
    EXPECT_EQ(box->stage(), nullptr);
}

TEST_F(DisplayTree, HitsWhatIsClearButNotWhatIsHiddenClippedOrFlat) {
    box->alpha = 0;
    panel->add<Quad>(40, 20, kWhite)->visible = false;
    panel->add<Quad>(40, 20, kWhite)->touchable = false;
    // These three lie above the box and would be hit first if they counted. The flat one shrinks
    // to the line x = 0, just where the first point is.
    panel->add<Quad>(40, 20, kWhite)->scaleX = 0;
    panel->clipRect = Rect{0, 0, 10, 10};

    EXPECT_EQ(panel->hitTest({0, 5}), box.get());
    // Inside the box, which is 40 wide, but outside the clip of 10.
    EXPECT_EQ(panel->hitTest({15, 5}), nullptr);
}

TEST_F(DisplayTree, GivesAnEqualDrawListExactlyWhileNothingVisibleChanges) {
    runtimeStage().addChild(panel);
    const auto picture = [] {
        DrawList list;
        buildDrawList(list);
        return list;
    };
    const DrawList before = picture();

    // Lies wholly to the left of the stage, so it adds nothing to the list.
    panel->add<Quad>(5, 5, kWhite)->x = -100;
    EXPECT_TRUE(picture() == before);
    panel->alpha = 0.5;
    EXPECT_FALSE(picture() == before);
}

}  // namespace
}  // namespace platform
