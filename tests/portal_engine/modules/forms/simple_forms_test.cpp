/*
 * Checks the smaller dialogs: which event a button raises, whether the dialog stays open, and how
 * texts follow the language and the player. Tables of dialog names drive the checks they share,
 * with each dialog shown afresh and its events collected from the form. The other tests look at
 * the alert, the pause dialog, the score dialog and its player badge.
 */
#include "portal_engine/dialog_fixture.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/modules/forms/form_alert.h"
#include "portal_engine/modules/forms/form_pause.h"
#include "portal_engine/modules/forms/form_rate_level.h"
#include "portal_engine/modules/forms/form_submit_score.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using SimpleFormsTest = DialogFixture;

TEST_F(SimpleFormsTest, EachButtonRaisesItsEventAndOnlyCloseHidesTheDialog) {
    struct Case {
        const char* dialog;
        const char* button;
        std::string_view event;
    };
    const Case kCases[] = {
        {"FormAlert", "btn_ok", FormAlert::ON_CLICK_OK_BUTTON},
        {"FormPause", "btn_play", FormPause::ON_CLICK_PLAY_BUTTON},
        {"FormRateLevel", "btn_good", FormRateLevel::ON_CLICK_GOOD_BUTTON},
        {"FormRateLevel", "btn_bad", FormRateLevel::ON_CLICK_BAD_BUTTON},
        {"FormSubmitScore", "btn_submit", FormSubmitScore::ON_CLICK_SUBMIT_BUTTON},
        {"FormSendGallery", "btn_send", "on_click_send_button"},
    };
    for (const auto& [dialog, button, event] : kCases) {
        show(dialog);
        hear(*form, {event});
        tap(button);
        // The second tap must raise the event again, which shows that the first neither closed the
        // dialog nor disabled the button.
        tap(button);
        // Taking the record also empties it, so the next case starts with nothing heard.
        EXPECT_THAT(takeHeard(), ElementsAre(event, event)) << dialog;
    }
    // These dialogs share the close event declared by Form. Closing has to raise it once and hide
    // the clip as well.
    for (const auto* dialog : {"FormAlert", "FormLogin", "FormLoginWaitingRequest", "FormRateLevel",
                               "FormSendGallery", "FormSendLevel", "FormSendUrlToFriends",
                               "FormSubmitScore", "FormViewAchivments", "FormViewScore"}) {
        show(dialog);
        hear(*form, {Form::ON_CLICK_CLOSE_BUTTON});
        tap("btn_close");
        EXPECT_THAT(takeHeard(), SizeIs(1)) << dialog;
        EXPECT_FALSE(clip().visible) << dialog;
    }
}

TEST_F(SimpleFormsTest, TheAlertShowsItsPhrasesInTheCurrentLanguage) {
    show("FormAlert", {"type_alert", "143", "147"});
    EXPECT_EQ(text("txt_title"), "Alert");
    // Open dialogs can be loaded again. Here a type other than type_alert gives the title "Error",
    // and the phrase ids are looked up for the text and the button.
    form->iniData({"anything else", "143", "147"});
    EXPECT_EQ(text("txt_title"), "Error");
    EXPECT_EQ(text("btn_ok/txt"), "Try Again");
    // No iniData follows, so the alert has to keep its phrase ids and translate them again when
    // the language changes.
    EngineDictionary::setLanguage("RUS");
    EXPECT_EQ(text("txt_info"), EngineDictionary::getTranslationById(143));
}

TEST_F(SimpleFormsTest, MoreGamesKeepsThePauseAndCanBeSwitchedOff) {
    show("FormPause");
    hear(*form, {FormPause::ON_CLICK_PLAY_BUTTON});
    // Opening the games page must not count as pressing play, which is why nothing may be heard
    // from the form.
    tap("btn_games");
    EXPECT_THAT(outside->opened, ElementsAre(HasSubstr("/portal-pause/")));
    EXPECT_THAT(heard, IsEmpty());

    configure("<buttons><more_games>0</more_games></buttons>");
    // The dialog is shown anew after the switch, so this covers a form set up without the button,
    // not one changed while open.
    show("FormPause");
    EXPECT_FALSE(at("btn_games").visible);
    EXPECT_EQ(at("btn_play").x, 146);
}

TEST_F(SimpleFormsTest, TheSubmitDialogShowsTheScoreAndFollowsThePlayer) {
    // The leader board's name comes as a record by language. Switching to RUS after the dialog is
    // open must pick "Аркада" from it, so the whole record has to be kept, not just the first text
    // shown.
    show("FormSubmitScore", {Record{{"ENG", "Arcade"}, {"RUS", "Аркада"}}, 1250, "Ostrevane"});
    EngineDictionary::setLanguage("RUS");
    EXPECT_EQ(text("txt_title"), "Ostrevane");
    EXPECT_EQ(text("txt_leader_board_name"), "Аркада");
    EXPECT_EQ(text("txt_score_value"), "1250");
    EXPECT_EQ(text("pofile/txt_name"), "");

    signIn();
    // The name and picture belong to the sign-in, not to the dialog's arguments, and the picture
    // needs time to arrive.
    host.wait(100);
    EXPECT_EQ(text("pofile/txt_name"), "Mira");
    EXPECT_EQ(at<Sprite>("pofile/avatar").numChildren(), 1);
}

TEST_F(SimpleFormsTest, AnAvatarStillOnItsWayDoesNotReachTheBadgeAfterSignOut) {
    show("FormSubmitScore");
    signIn();
    // There is no wait after the sign-in, so the picture is still being fetched when the player
    // leaves. The wait that follows gives it time to arrive, and it must then be dropped.
    EngineEvent::raise(EngineEvent::USER_IS_LOGOUTED);
    host.wait(100);
    EXPECT_EQ(text("pofile/txt_name"), "");
    EXPECT_EQ(at<Sprite>("pofile/avatar").numChildren(), 0);
}

}  // namespace
}  // namespace portal_engine
