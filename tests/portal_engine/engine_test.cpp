/*
 * Drives the engine through action() and raised close events, and checks what the game is told,
 * what is tracked and how the stage and the pictures are handled. An action that opens a dialog
 * tells "modal 1", and until a fitting close value arrives other dialogs are refused with an error
 * event. The tests of the start send action_ini themselves; the request tests begin with an
 * introduced game and an emptied list of events. takeTold() empties that list, so each expectation
 * covers just the steps since the last call.
 */
#include "platform/codec/picture.h"
#include "platform/display/quad.h"
#include "platform/services/picture_saver.h"
#include "platform/services/printer.h"
#include "portal_engine/engine_core_fixture.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using EngineStart = EngineCoreFixture;

// Builds the start action with its arguments in their fixed places; just the debug flag, the
// options and the game's information vary between tests.
List startAction(bool debug, Value options, Value info) {
    return {"action_ini", shared(runtimeStage()), "pembrisko",    nullptr, "glimmoraz", false, true,
            debug,        std::move(options),     std::move(info)};
}

TEST_F(EngineStart, RestoresTheSettingsAndReportsTheSharedContentBeforeItCoversTheGame) {
    device().platform = Platform::Android;
    engine->action(startAction(false, Record{{"ads", "mochiads"}}, gameInfo()));
    // The order is the point: settings first, then the four kinds of shared content, and "modal 1"
    // last, so the game knows its state before it is covered.
    EXPECT_THAT(takeTold(),
                ElementsAre("event_language_on_change ENG", "event_music_on_change true",
                            "event_sound_on_change true", "event_current_set_on_data",
                            "event_current_avatar_on_data", "event_current_level_on_data",
                            "event_current_challenge_on_data", "modal 1"));
    EXPECT_EQ(EngineGlobal::ads(), "mochiads");
    // The tracked name joins the game, "mobile" and the platform, which is why the platform is set
    // before the start.
    EXPECT_THAT(outside->tracked, ElementsAre("glimmoraz_mobile_android api action_ini"));
}

TEST_F(EngineStart, TracksNothingInDebugMode) {
    // Differs from the start above in the debug flag and the options, and the game's information
    // is valid, so the empty list is not the result of a refused start.
    engine->action(startAction(true, nullptr, gameInfo()));
    EXPECT_THAT(outside->tracked, IsEmpty());
}

TEST_F(EngineStart, IsRefusedWithoutAStageOrTheGamesInformation) {
    // The first call lacks all arguments, the second has a text where the record belongs. Both are
    // answered by an error event with the action's name, not by an exception.
    engine->action({"action_ini"});
    engine->action(startAction(false, nullptr, "no record"));
    EXPECT_THAT(takeTold(), ElementsAre("event_error 6 action_ini", "event_error 6 action_ini"));
}

class EngineRequests : public EngineCoreFixture {
protected:
    // One object serves as file saver, photo library and printer, and keeps what it was given
    // last. Saved bytes are decoded again, so a test sees the picture as a reader of the file
    // would.
    struct Output final : PictureSaver, Printer {
        std::optional<std::string> saveFile(std::string_view name, ByteView content) override {
            fileName = name;
            saved = decodePicture(content);
            return failure;
        }
        void addToPhotoLibrary(const Bitmap& photo) override {
            // The first and the last pixel are enough to tell the drawn part from the empty rest.
            corners = {photo.pixel(0, 0), photo.pixel(photo.width() - 1, photo.height() - 1)};
        }
        std::optional<PageSetup> startJob() override { return PageSetup{false, 500, 800}; }
        void print(const PrintedPage& printed) override { page = printed; }

        std::optional<std::string> failure;
        std::string fileName;
        std::shared_ptr<Bitmap> saved;
        std::vector<std::uint32_t> corners;
        PrintedPage page;
    };

    // The events of the introduction are dropped here, so each test starts with an empty list. The
    // picture is a red square of 10 by 10.
    EngineRequests() {
        introduceGame();
        takeTold();
        provide<PictureSaver>(output);
        provide<Printer>(output);
        picture->add<Quad>(10, 10, 0xFF0000);
    }

    static void close(std::string_view value) {
        EngineEvent::raise(EngineEvent::FORM_CLOSE, value);
    }

    std::shared_ptr<Output> output = std::make_shared<Output>();
    std::shared_ptr<Sprite> picture = std::make_shared<Sprite>();
};

TEST_F(EngineRequests, AnOpenDialogRefusesOthersUntilItsCloseValue) {
    engine->action({"action_view_medals"});
    EXPECT_THAT(takeTold(), ElementsAre("modal 1"));

    // Code 3 stands for a request refused because of the open dialog, 6 for unusable arguments and
    // 5 for an action that is not served. The avatar without a picture gets 6 and not 3, so
    // arguments are checked before the modal state.
    const std::pair<List, const char*> refusals[] = {
        {{"action_pause"}, "event_error 3"},
        {{"action_submit_temporary_score", "1", "Arcade", 5}, "event_error 3"},
        {{"engine_action_login"}, "event_error 3"},
        {{"action_send_avatar", 1, picture}, "event_error 3 engine_save_avatar"},
        {{"action_send_avatar", 1}, "event_error 6 engine_save_avatar"},
        {{"action_preloader"}, "event_error 5"},
        {{}, "event_error 5"},
    };
    for (const auto& [action, error] : refusals) {
        EXPECT_TRUE(engine->action(action).isAbsent());
        EXPECT_THAT(takeTold(), ElementsAre(error));
    }

    // These belong to sub-modules.
    close(EngineCloseEvent::LOGIN_ON_RESULT);
    close(EngineCloseEvent::SEND_URL_ON_RESULT);
    EXPECT_TRUE(engine->modal());
    // The dialog's own close value ends the modal state first and then reports the result with
    // that value, so the game is already uncovered when it hears the result.
    close(EngineCloseEvent::VIEW_ACHIVMENTS_CLOSE_BUTTON);
    EXPECT_THAT(
        takeTold(),
        ElementsAre("modal 0", "event_view_medals_done engine_view_achivments_close_buttom"));
}

TEST_F(EngineRequests, QueriesLinksAndMedalsAreServedWhileADialogIsOpen) {
    engine->action({"action_pause"});
    ASSERT_TRUE(engine->modal());
    takeTold();
    // Removes what was tracked before, so that the list below belongs to the calls of this test.
    outside->tracked.clear();

    EXPECT_EQ(engine->action({"action_get_medals"}), Value(List()));
    EXPECT_EQ(engine->action({"action_navigate", "portal"}), Value(true));
    // This call and the next both answer an absent value, so the result alone does not show a
    // refusal; the single error event does.
    EXPECT_TRUE(engine->action({"action_unlock_medal", "m", "Gold", 0}).isAbsent());
    EXPECT_TRUE(engine->action({"action_get_game_param"}).isAbsent());
    EXPECT_THAT(takeTold(), ElementsAre("event_error 5"));
    EXPECT_THAT(outside->tracked, ElementsAre("glimmoraz_mobile_undefined api action_get_medals",
                                              "glimmoraz_mobile_undefined click portal"));
    EXPECT_TRUE(engine->modal());
}

TEST_F(EngineRequests, AModuleMayEndInsideItsActivation) {
    engine->action({"action_rate_level"});
    // All three events come from one call of action(): the module closes while it is being opened.
    // The engine must already count as modal by then, or "modal 0" would have nothing to end.
    EXPECT_THAT(takeTold(),
                ElementsAre("modal 1", "modal 0",
                            "event_rate_level_canceled engine_close_rate_level_on_close_button"));
}

TEST_F(EngineRequests, TwoCloseValuesAndTheSettingsGoUntracked) {
    close(EngineCloseEvent::AVATAR_ON_RESULT);
    close(EngineCloseEvent::PAUSE_ON_RESULT);
    close(EngineCloseEvent::SET_ON_RESULT);
    engine->action({"action_set_music", false});
    EngineEvent::raise(EngineEvent::TAKE_ACHIVMENT, "a medal");
    // Five steps tell five events, but the avatar's and the pause's close values and the music
    // setting leave no trace in the tracked list below.
    EXPECT_THAT(takeTold(), testing::SizeIs(5));
    EXPECT_THAT(outside->tracked,
                ElementsAre("glimmoraz_mobile_undefined api event_send_set_done",
                            "glimmoraz_mobile_undefined api event_medals_on_change"));
}

TEST_F(EngineRequests, ADialogBorrowsTheStageAndLeavesFullScreenOnlyInABrowser) {
    RuntimeStage& stage = runtimeStage();
    stage.setScaleMode(ScaleMode::ShowAll);
    stage.setDisplayState(DisplayState::FullScreen);
    // Full screen is kept on the desktop and left in a browser, while the scale mode changes on
    // both. Closing must bring back both values, also for the second round, which starts from
    // them.
    for (const Platform platform : {Platform::Desktop, Platform::Browser}) {
        device().platform = platform;
        engine->action({"action_pause"});
        EXPECT_EQ(stage.scaleMode(), ScaleMode::NoScale);
        EXPECT_EQ(stage.displayState() == DisplayState::Normal, platform == Platform::Browser);
        close(EngineCloseEvent::PAUSE_ON_RESULT);
        EXPECT_EQ(stage.scaleMode(), ScaleMode::ShowAll);
        EXPECT_EQ(stage.displayState(), DisplayState::FullScreen);
    }
}

TEST_F(EngineRequests, ATemporaryScoreIsSentAgainAfterTheSignInWhichStillEndsTheModalState) {
    engine->action({"action_submit_temporary_score", "1", "Arcade", 5});
    engine->action({"engine_action_login"});
    // No dialog other than the login is open, so this value ends the modal state here, while it
    // leaves an open medals dialog alone.
    close(EngineCloseEvent::LOGIN_ON_RESULT);
    EXPECT_THAT(takeTold(), ElementsAre("modal 1", "modal 0"));
    // Once for the first attempt and once more after the sign-in, without a new request from the
    // game.
    EXPECT_THAT(outside->tracked,
                Contains("glimmoraz_mobile_undefined api action_submit_score").Times(2));
}

TEST_F(EngineRequests, AnImpossiblePictureSizeIsRefusedBeforeAnyModalState) {
    for (const std::string action :
         {"action_send_gallery", "action_save_image", "action_print_image"}) {
        // The sizes cover zero, less than a pixel, a negative side, one too large, and values that
        // would not fit an integer. The exact list of one event also proves that no "modal 1" came
        // before the error.
        for (const double side :
             {0.0, 0.2, -5.0, 8000.0, 1e300, std::numeric_limits<double>::infinity()}) {
            engine->action({action, picture, side, side});
            EXPECT_THAT(takeTold(), ElementsAre("event_error 6 " + action)) << side;
        }
    }
    // Two negative signs cancel out: -10 times -1 is 10, so a check of the scaled size alone would
    // accept it. Likewise 0.6 would round to 1, and is still refused.
    engine->action({"action_save_image", picture, -10, -10, -1});
    engine->action({"action_send_gallery", picture, 0.6, 10});
    EXPECT_THAT(takeTold(), ElementsAre("event_error 6 action_save_image",
                                        "event_error 6 action_send_gallery"));
}

TEST_F(EngineRequests, APictureGoesToThePhotoLibraryOrInABrowserToAFile) {
    engine->action({"action_save_image", picture, 20, 20, 2});
    // The red square covers the first corner. The last one lies outside it and is opaque black,
    // for the photo keeps no transparency.
    EXPECT_THAT(output->corners, ElementsAre(0xFFFF0000, 0xFF000000));

    device().platform = Platform::Browser;
    output->failure = "disk full";
    // 20.25 at a scale of 2 is 40.5, which gives 41 pixels. The text in the height's place is no
    // error: a default is used and the picture is 900 high.
    engine->action({"action_save_image", picture, 20.25, "tall", 2});
    EXPECT_THAT(output->fileName, testing::MatchesRegex("glimmoraz_[0-9]+\\.jpg"));
    ASSERT_TRUE(output->saved);
    EXPECT_EQ(std::pair(output->saved->width(), output->saved->height()), std::pair(41, 900));
    // The saver's failure text reaches the game in the error event, although the picture itself
    // was complete.
    EXPECT_THAT(takeTold(), ElementsAre("event_error 7 disk full"));
}

TEST_F(EngineRequests, APictureIsPrintedAsLargeAsThePageAllowsAndTurnedToFit) {
    // The page has 500 by 800. Upright, 200 by 100 could grow only to 500 by 250; turned, its long
    // side takes the 800 and the other becomes 400.
    engine->action({"action_print_image", picture, 200, 100});
    EXPECT_THAT(output->page, testing::FieldsAre(testing::NotNull(), 800, 400, true));
    // A square gains nothing from turning: the page's 500 is the limit either way, so it stays
    // upright.
    engine->action({"action_print_image", picture, 100, 100});
    EXPECT_THAT(output->page, testing::FieldsAre(testing::NotNull(), 500, 500, false));
}

}  // namespace
}  // namespace portal_engine
