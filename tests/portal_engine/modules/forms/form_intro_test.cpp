/*
 * Plays the intro clip on simulated time and checks its completion event, its link, its scaling
 * and the stage's frame rate. The rate is 31 while the clip plays and must be 60 again afterwards.
 */
#include "portal_engine/modules/forms/form_intro.h"

#include "platform/settings/settings.h"
#include "portal_engine/dialog_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

using FormIntroTest = DialogFixture;

TEST_F(FormIntroTest, PlaysOnceAtItsOwnRateAndLeadsToThePortalOnlyMeanwhile) {
    changeSettings().url_default = "http://portal.example/";
    show("FormIntro");
    hear(*form, {FormIntro::ON_COMPLETE});
    EXPECT_EQ(runtimeStage().frameRate, 31);
    host.wait(1000);
    // A tap in mid-play opens the portal without ending the intro. The second tap, after
    // completion, must open nothing, so one address is expected in the end.
    tap(clip());
    EXPECT_THAT(heard, IsEmpty());

    host.wait(1000);
    EXPECT_THAT(heard, SizeIs(1));
    tap(clip());
    host.wait(3000);
    // Closing a finished intro must not report completion a second time.
    form->deactivateForm();
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_THAT(outside->opened, ElementsAre(EndsWith("utm_medium=intro")));
    EXPECT_EQ(runtimeStage().frameRate, 60);
}

TEST_F(FormIntroTest, IsScaledBetweenItsLimits) {
    show("FormIntro");
    runtimeStage().resizeScreen(1600, 1200);
    EXPECT_EQ(clip().scaleX, 1);
    runtimeStage().resizeScreen(540, 410);
    EXPECT_EQ(clip().scaleX, 0.7);
}

TEST_F(FormIntroTest, DoesNotStartWithoutItsClip) {
    build("FormIntro", {skin(SkinManager::FORMS_FLAGS_SKIN)});
    // With the clip's skin left out, activation must change neither the form's state nor the frame
    // rate, and a resize must still be harmless.
    form->activateForm();
    runtimeStage().resizeScreen(540, 410);
    EXPECT_FALSE(form->active());
    EXPECT_EQ(runtimeStage().frameRate, 60);
}

}  // namespace
}  // namespace portal_engine
