/*
 * Follows the way from launch to the game's main menu: loading, the play button or a challenge in
 * its place, the intro, and then play with its pause and medals. A test first prepares the
 * portal's answers, settings or overlay, then launches, presses play and asks
 * introPlaysBeforeTheGame() what happened on the way. The engine counts as busy while modal() is
 * true. Times are read from the scheduler, so the limits are in the run's own milliseconds.
 */
#include <gmock/gmock.h>

#include "dev_portal/dev_portal.h"
#include "platform/core/device.h"
#include "platform/core/scheduler.h"
#include "platform/display/runtime_stage.h"
#include "platform/settings/settings.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_preloader.h"
#include "portal_engine/modules/script/script_class_registry.h"
#include "scenarios/game_fixture.h"

namespace {

using namespace platform;
using dev_portal::Failure;
using portal_engine::EngineEvent;
using portal_engine::EngineGlobal;
using testing::Contains;
using testing::IsSupersetOf;
using testing::SizeIs;

// The intro is recognised by a stage frame rate other than this one.
constexpr double kUsualFrameRate = 60;
constexpr std::string_view kMainMenu = "_AssetMainMenuPlayBtn";

class PortalStart : public support::GameScenario {
protected:
    /// Sets up a run in a page of the development portal.
    void launchInPage(std::vector<std::string> options = {}) {
        // The page options go behind the caller's own, so {"--param", "challenge=1"} becomes a
        // list of six strings.
        options.insert(options.end(),
                       {"--platform", "browser", "--url", portal.origin() + "/game"});
        launch(std::move(options));
        // No value from parse() means that the settings were accepted. A failed ASSERT leaves only
        // this helper, and the calling test carries on.
        ASSERT_EQ(changeSettings().parse(portal.settingsJson()), std::nullopt);
    }

    /// Waits for the engine to hand over to the game; true when the intro played on the way.
    bool introPlaysBeforeTheGame() {
        // Has to remember what it saw: the intro is over by the time the menu shows, so looking at
        // the frame rate only at the end would miss it. The rate must also be back to normal by
        // then.
        bool played = false;
        EXPECT_TRUE(waitUntil([&] {
            played = played || runtimeStage().frameRate != kUsualFrameRate;
            return shows(kMainMenu);
        }));
        EXPECT_EQ(runtimeStage().frameRate, kUsualFrameRate);
        return played;
    }

    void winTheFirstLevel() {
        pressWhenReady(kMainMenu);
        pressWhenReady("_AssetMissionsBtn");
        pressWhenReady("_AssetCloseBtn");
        // press() follows without a wait for readiness of its own, so the board gets a second to
        // settle before the tile is pressed.
        wait(1000);
        press("1_1_tile");
        ASSERT_TRUE(waitUntil([this] { return command("state")["score"].toNumber() > 0; }));
    }

    // GoogleTest builds a new fixture for each test, so failures scripted in one test do not reach
    // the next.
    dev_portal::DevPortal portal;
};

TEST_F(PortalStart, OfflineTheRoadLeadsThroughPlayAndTheIntroAndNothingInterruptsPlay) {
    waitUntilReady("PlayButton");
    wait(3000);
    EXPECT_FALSE(shows(kMainMenu));
    EXPECT_FALSE(shows("indicator"));

    press("PlayButton");
    const double pressedAt = scheduler().now();
    EXPECT_TRUE(EngineGlobal::engine().modal());
    ASSERT_TRUE(waitUntil([] { return !EngineGlobal::engine().modal(); }));
    // Between them the two limits require an intro that really runs, for more than half a second,
    // yet hands over within two.
    EXPECT_GT(scheduler().now() - pressedAt, 500) << "the intro plays";
    EXPECT_LT(scheduler().now() - pressedAt, 2000);

    winTheFirstLevel();
    wait(15'000);
    EXPECT_FALSE(shows("btn_ok")) << "an alert";
    EXPECT_FALSE(EngineGlobal::engine().modal());
    // Each also holds for an empty list: the walkthrough may be reported, but needn't be.
    EXPECT_THAT(reports, testing::Each(testing::HasSubstr("game-walkthrough")));
}

TEST_F(PortalStart, OfflineAWholeCampaignGoesByWithoutADialog) {
    constexpr int kLevels = 3;
    // With a goal of one unit, a single placement wins a level. Three levels thus give three
    // cancelled score events, and kNext is chosen only after the first two.
    configure(std::vector<support::TestLevel>(kLevels, {.goal = '1', .goalCount = 1}));
    startGame(kNewCampaign);
    for (int level = 1; level <= kLevels; ++level) {
        place(0, 0);
        wait(3000);
        ASSERT_FALSE(EngineGlobal::engine().modal()) << level;
        ASSERT_FALSE(shows("btn_ok")) << "an alert after level " << level;
        if (level < kLevels) {
            choose(kNext);
        }
    }
    EXPECT_THAT(effectNames("api_event"), Contains("event_send_score_canceled").Times(kLevels));
}

TEST_F(PortalStart, APhoneNeedsNoPlayButton) {
    launch({"--platform", "android"});
    EXPECT_TRUE(introPlaysBeforeTheGame());
}

TEST_F(PortalStart, ABrowserReachesTheMenuWhateverBecomesOfTheDocuments) {
    // The round without a failure has to come first, since nothing in the loop takes back the
    // failures that later rounds set on the three documents.
    const std::optional<Failure> failures[] = {std::nullopt, Failure::httpError(404),
                                               Failure::garbage(), Failure::wrongShape(),
                                               Failure::silence()};
    for (const auto& failure : failures) {
        for (const auto* path : {"/api/xml/sites.xml", "/api/xml/skins.xml",
                                 "/api/xml/games/pembrisko/glimmoraz.xml"}) {
            if (failure) {
                portal.fail(path, *failure);
            }
        }
        launchInPage();
        pressWhenReady("PlayButton");
        EXPECT_TRUE(introPlaysBeforeTheGame());
    }
}

TEST_F(PortalStart, PlayWaitsForAServiceThatIsSlowToFail) {
    portal.fail("getAchivments", Failure::silence());
    portal.writeSetup(folder.path());
    launch({"--settings", folder.path() / "settings.json", "--overlay", folder.path() / "overlay"});
    // Seven seconds in, the one call is still unanswered and play is held back. The boot to the
    // menu afterwards shows that the wait does end.
    wait(7000);
    EXPECT_THAT(texts(), Contains("Initializing...")) << "the bar is full";
    EXPECT_THAT(portal.calls("getAchivments"), SizeIs(1));
    EXPECT_FALSE(shows("PlayButton"));
    bootToMainMenu();
}

TEST_F(PortalStart, AChallengeTakesThePlaceOfPlayAndTheIntro) {
    launchInPage({"--param", "challenge=1"});
    waitUntilReady("btn_play");
    EXPECT_THAT(texts(), IsSupersetOf({"Challenge", "Mira"}));
    EXPECT_FALSE(shows("PlayButton"));
    press("btn_play");
    EXPECT_FALSE(EngineGlobal::engine().modal());
    EXPECT_FALSE(introPlaysBeforeTheGame());
}

TEST_F(PortalStart, AChallengeWithoutItsPlayersStillLetsTheGameStart) {
    // The reply reports success with error 0 but carries nothing except the challenge's id, so the
    // form has no players to show.
    portal.fail("getChallenge",
                Failure::reply(Record{{"error", 0}, {"value", Record{{"challenge_id", "1"}}}}));
    launchInPage({"--param", "challenge=1"});
    pressWhenReady("btn_play");
    waitUntilShown(kMainMenu);
}

TEST_F(PortalStart, ASharedLevelBringsPlayEvenAfterAnAdvertisementAndSkipsTheIntro) {
    launchInPage({"--param", "level=1"});
    EngineGlobal::set_ads("intergi");
    pressWhenReady("PlayButton");
    EXPECT_THAT(effectNames("native"), Contains("intergi.showAd"));
    EXPECT_FALSE(introPlaysBeforeTheGame());
}

TEST_F(PortalStart, DebugModeCompletesOnceAndAnEmptyProgramCountsAsLoaded) {
    launch();
    // Zero of zero bytes gives no usable ratio, and loading must still count as finished.
    device().bytesLoaded = device().bytesTotal = 0;
    waitUntilShown("indicator");
    EngineGlobal::module_preloader().activate({/*playButton=*/true, /*debug=*/true});
    int completions = 0;
    // Registered before play is pressed, or the completion it counts could pass unheard.
    EngineGlobal::engine().addEventListener(EngineEvent::PRELOADER_COMPLETED, &Run::current(),
                                            [&] { ++completions; });
    pressWhenReady("PlayButton");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(introPlaysBeforeTheGame());
}

TEST_F(PortalStart, TheSettingsCanSwitchTheIntroOff) {
    folder.write("overlay/xml/default.xml",
                 "<game><settings><set><hosts><host>*</host></hosts><params><intro>0</intro>"
                 "</params></set></settings></game>");
    launch({"--overlay", folder.path() / "overlay"});
    pressWhenReady("PlayButton");
    EXPECT_FALSE(introPlaysBeforeTheGame());
}

TEST_F(PortalStart, AnIntroWithoutItsClipEndsAtOnce) {
    launch();
    // Puts a plain form under the intro's name, which therefore has no clip to wait for. It must
    // be registered before play opens the intro.
    portal_engine::scriptClasses().addForm<portal_engine::Form>("FormIntro");
    pressWhenReady("PlayButton");
    EXPECT_FALSE(EngineGlobal::engine().modal());
}

TEST_F(PortalStart, ThePauseCoversTheGameUntilPlay) {
    bootToMainMenu();
    // The result is dropped on purpose: it clears the events of the boot, so that the exact list
    // below starts with the first pause.
    effects("api_event");
    command("api pause");
    // A second pause while one is on gives event_error, not another event_pause_on.
    command("api pause");
    pressWhenReady("btn_games");
    EXPECT_TRUE(EngineGlobal::engine().modal());
    press("btn_play");

    EXPECT_THAT(effectNames("api_event"),
                testing::ElementsAre("event_pause_on", "event_error", "event_pause_off"));
    waitUntilReady(kMainMenu);
}

TEST_F(PortalStart, AWonLevelShowsItsMedalsToast) {
    launchInPage();
    bootToMainMenu();
    winTheFirstLevel();
    ASSERT_TRUE(waitUntil([this] { return shows("txt_description"); }));
    EXPECT_THAT(texts(), IsSupersetOf({"Pupil", "Win level 1"}));
    waitUntilGone("txt_description");
    EXPECT_THAT(portal.calls("takeAchivments"), SizeIs(1));
}

}  // namespace
