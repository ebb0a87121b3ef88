/*
 * Drives the top panel with pointer, taps and engine events. It checks when the panel slides open,
 * which parts it shows, and that its switches agree with the music, sound, display and language
 * state, whichever side changes first. Most tests start from showOpenPanel(), because the panel's
 * parts are to be tapped while it is open.
 */
#include "portal_engine/modules/forms/form_top_panel.h"

#include "portal_engine/dialog_fixture.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_music.h"
#include "portal_engine/engine_sound.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class FormTopPanelTest : public DialogFixture {
protected:
    void showPanel(Platform place = Platform::Browser) {
        device().platform = place;
        // Puts the panel at the stage's origin, so pointer heights can be compared with it
        // directly.
        root->setPosition({});
        // Six flags choose the parts to show; here all are on.
        show("FormTopPanel", List(6, true));
    }

    void hover(double y, double waitMs = 800) {
        input().pointerMove({100, y});
        host.wait(waitMs);
    }

    void showOpenPanel() {
        showPanel();
        hover(5);
    }
};

TEST_F(FormTopPanelTest, InABrowserItIsOpenWhileThePointerIsNear) {
    showPanel();
    // The rows form one run, and their order matters. At 25 a closed panel stays closed, while at
    // 35 an open one stays open until the pointer reaches 45. After that 15 no longer opens it,
    // but 5 does.
    const std::pair<double, double> kPointerAndPanel[] = {{25, 0}, {15, 40}, {35, 40},
                                                          {45, 0}, {15, 0},  {5, 40}};
    for (const auto& [pointerY, panelY] : kPointerAndPanel) {
        hover(pointerY);
        EXPECT_EQ(clip().y, panelY) << pointerY;
    }
}

TEST_F(FormTopPanelTest, InAnApplicationItClosesTwoSecondsAfterTheLastVisit) {
    showPanel(Platform::Android);
    hover(5, 1500);
    // This second visit restarts the count. At the first check 3400 ms have passed since the first
    // visit but 1900 since this one, so the panel is still out; 700 ms later it is closed.
    hover(6, 0);
    hover(500, 1900);
    EXPECT_EQ(clip().y, 22.5);
    host.wait(700);
    EXPECT_EQ(clip().y, 0);
}

TEST_F(FormTopPanelTest, ShowsTheChosenPartsAtTheRightEdgeAndClearOfTheProfile) {
    showPanel();
    for (const int width : {1200, 480}) {
        runtimeStage().resizeScreen(width, 800);
        host.wait(20);
        EXPECT_EQ(at("btn_fullscreen").bounds(nullptr).right(), width - 2);
        EXPECT_LE(at("profile").bounds(nullptr).right(), all("LanguageSelector").at(0)->x);
    }
    // With the last flag alone set, the fullscreen button remains. The language selector is
    // removed altogether, whereas the other parts are just made invisible.
    form->iniData({false, false, false, false, false, true});
    for (const auto* hidden : {"bg", "bg_2", "profile", "btn_music", "btn_sound", "btn_pause"}) {
        EXPECT_FALSE(at(hidden).visible) << hidden;
    }
    EXPECT_TRUE(at("btn_fullscreen").visible);
    EXPECT_THAT(all("LanguageSelector"), IsEmpty());
}

TEST_F(FormTopPanelTest, HidesOnlyWhileTheEngineIsModal) {
    showOpenPanel();
    // deactivateForm() must not hide the panel: the pause button still works after it. Going modal
    // hides the panel, and the close event brings it back.
    form->deactivateForm();
    tap("btn_pause");
    EXPECT_TRUE(engine->modal());
    EXPECT_FALSE(clip().visible);
    EngineEvent::raise(EngineEvent::FORM_CLOSE, "engine_pause_on_result");
    EXPECT_TRUE(clip().visible);
}

TEST_F(FormTopPanelTest, FollowsThePlayerAndAllowsOneSignOutAtATime) {
    showOpenPanel();
    hear(*form, {FormTopPanel::ON_CLICK_LOGIN_BUTTON, FormTopPanel::ON_CLICK_LOGOUT_BUTTON});
    EXPECT_EQ(text("profile/txt_friends"), "...");
    // A guest's press on friends must do nothing; it would show up as an extra event or opened
    // address below.
    tap("profile/btn_friends");
    tap("profile/btn_login");
    EXPECT_THAT(takeHeard(), ElementsAre(FormTopPanel::ON_CLICK_LOGIN_BUTTON));

    signIn();
    EXPECT_EQ(text("profile/txt_info"), "Mira");
    EXPECT_EQ(text("profile/txt_friends"), "3");
    tap("profile/btn_friends");
    EXPECT_THAT(outside->opened, ElementsAre(HasSubstr("/Mira/profile-friends/")));

    tap("profile/btn_logout");
    tap("profile/btn_logout");
    EXPECT_THAT(takeHeard(), ElementsAre(FormTopPanel::ON_CLICK_LOGOUT_BUTTON));
    // After one sign-out request the button is dead until enableLogout() is called, so the double
    // tap above gives a single event.
    dynamic_cast<FormTopPanel&>(*form).enableLogout();
    tap("profile/btn_logout");
    EXPECT_THAT(heard, SizeIs(1));

    EngineEvent::raise(EngineEvent::USER_IS_LOGOUTED);
    EXPECT_TRUE(at("profile/btn_login").visible);
    EXPECT_EQ(frame("bg/indicator"), 1);
}

TEST_F(FormTopPanelTest, ItsSwitchesSetAndFollowWithoutAnEcho) {
    // Music starts on and sound off, so the two taps test both directions.
    EngineMusic::setMusic(true);
    EngineSound::setSound(false);
    showOpenPanel();
    hear(*engine, {EngineEvent::CHANGE_MUSIC, EngineEvent::CHANGE_SOUND});
    tap("btn_music");
    tap("btn_sound");
    EngineMusic::setMusic(true);
    // Three changes give exactly three events: a button that follows a change from outside must
    // not raise another.
    EXPECT_THAT(heard, ElementsAre("engine_change_music false", "engine_change_sound true",
                                   "engine_change_music true"));
    EXPECT_EQ(frame("btn_music"), 1);

    tap("btn_fullscreen");
    EXPECT_EQ(runtimeStage().displayState(), DisplayState::FullScreen);
    // Full screen is left through the stage and not the button, whose frame must follow all the
    // same.
    runtimeStage().setDisplayState(DisplayState::Normal);
    EXPECT_EQ(frame("btn_fullscreen"), 2);
}

TEST_F(FormTopPanelTest, AFlagSetsTheLanguageAndTheHighlightFollows) {
    showOpenPanel();
    press("RUS");
    host.wait(300);
    EXPECT_EQ(EngineDictionary::language(), "RUS");
    // 3 * (36 + 2) = 114 is the fourth place when counting starts at 0.
    EXPECT_EQ(all("SelectedFlagItem").at(0)->x, 3 * (36 + 2));
}

}  // namespace
}  // namespace portal_engine
