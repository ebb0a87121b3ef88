/*
 * Checks what the game tells the portal or the phone's game service, and that a level's end is
 * reported once however taps, pauses and dialogs fall around it. A listening engine takes the
 * place of the built-in one, lets the game start and writes later actions into a list that the
 * tests clear just before the moment they examine. It has to be registered after a launch and
 * before the game starts. Many tests act in the 600 ms between a level's end and its screen, so
 * their waits depend on the delay constants.
 */
#include <algorithm>
#include <functional>

#include "game/core/game_area.h"
#include "game/data/game_proxy.h"
#include "platform/core/scheduler.h"
#include "platform/core/strings.h"
#include "portal_api/classes/portal_engine.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/classes/tavrolin_api_global.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_api/tavrolin_api_event.h"
#include "scenarios/game_fixture.h"

using namespace platform;
using namespace portal_api;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;

namespace {

// A little over a sixtieth of a second.
constexpr double kOneFrameMs = 17;
/// From a level's end to the screen of its outcome.
constexpr double kOutcomeDelayMs = 600;
/// From a poison dragged as the board fills to a tap whose unit lands a frame after the failure
/// screen has opened.
constexpr double kLandsUnderTheFailureScreenMs = 440;
/// The same, for one that lands 90 ms earlier, before the failure screen.
constexpr double kLandsBeforeTheFailureScreenMs = kLandsUnderTheFailureScreenMs - 90;

// Turns true as the board fills, while the failure screen is still to come; tests wait for it to
// act in that gap.
bool isLost() {
    return game::GameArea::getInstance().outcome() == game::Outcome::Lost;
}

// An empty field counts as landed, because all_of holds for an empty range.
bool hasLanded() {
    return std::ranges::all_of(game::gameProxy().arrUnitsOnField,
                               [](const game::UnitPtr& unit) { return unit->atRest(); });
}

/// An engine that lets the game start, and notes every later action as one line.
class Listener final : public PortalEngine {
public:
    // Keeps references to the test's own list and flag, so the test object must outlive the
    // engine.
    Listener(std::vector<std::string>& calls, const bool& busy) : calls_(calls), busy_(busy) {}

    Value action(const List& arguments) override {
        if (arguments.front().text() == TavrolinApiActions::INI) {
            // The answer is posted and not sent from here, so the game gets it after its own call
            // has returned.
            scheduler().post({this, &Listener::letTheGameStart});
        } else {
            // The arguments become one line joined by commas, such as
            // "action_navigate,game-walkthrough".
            calls_.push_back(Value(arguments).toText());
        }
        return true;
    }

    bool modal() const override { return busy_; }

private:
    void letTheGameStart() {
        // Reports that no dialog is open before it reports that the portal is ready.
        dispatchEvent(TavrolinApiInternalEvent(TavrolinApiInternalEvent::ENGINE_MODAL_FORM, 0));
        dispatchEvent(
            TavrolinApiInternalEvent(TavrolinApiInternalEvent::ENGINE_SEND_MESSAGE,
                                     TavrolinApiMessage(TavrolinApiEvent::API_INITIALISED)));
    }

    std::vector<std::string>& calls_;
    /// A dialog of the portal covers the game.
    const bool& busy_;
};

class Publisher : public support::GameScenario {
protected:
    // The factory makes a new listener for a later program, but all of them write to the same
    // list, so calls add up across a restart.
    void listenToThePortal() {
        engines().add(EngineRegistry::kBuiltIn,
                      [this] { return std::make_shared<Listener>(calls, portalBusy); });
    }

    std::vector<std::string> nativeCalls() {
        std::vector<std::string> lines;
        for (const Value& call : effects("native")) {
            // Gives lines such as "gamecenter.reportScore org.ostrevane.game.arcade,200".
            lines.push_back(call["name"].text() + " " + call["args"].toText());
        }
        return lines;
    }

    // Plays the game's own first level, not a configured one. Its help opens by itself and has to
    // be closed before the winning tap on row 0, column 1.
    void winTheFirstLevel() {
        startGame(kNewCampaign);
        pressWhenReady("_AssetCloseBtn");
        waitUntilGone("HelpForm");
        press("0_1_tile");
        waitUntilReady(kNext);
    }

    /// A dialog of the portal covers the game, or has gone, as the engine announces it.
    void holdThePortal(bool busy) {
        // Set before the event goes out, so that code which asks modal() while handling it gets
        // the same answer.
        portalBusy = busy;
        TavrolinApiGlobal::engine()->dispatchEvent(
            TavrolinApiInternalEvent(TavrolinApiInternalEvent::ENGINE_MODAL_FORM, busy ? 1 : 0));
    }

    /// The result screen of the first level, with its steps and result score, and what its win
    /// sent since the calls were last cleared: the first medal and the running score.
    void expectTheFirstLevelWon(std::string_view steps, std::string_view score, int runningScore) {
        EXPECT_EQ(screens(), "GameForm,LevelResultForm");
        EXPECT_EQ(textOf("stepsTf"), steps);
        EXPECT_EQ(textOf("scoreTf"), score);
        EXPECT_EQ(std::ranges::count(effectNames("sound"), "AssetSoundVictory"), 1);
        EXPECT_THAT(calls, ElementsAre(MatchesRegex("action_unlock_medal,[0-9a-f]{32},Pupil,0"),
                                       MatchesRegex("action_submit_temporary_score,[0-9a-f]{32},"
                                                    "Arcade Mode," +
                                                    std::to_string(runningScore) + ",.*")));
    }

    /// Lets the units land, and tells whether the failure screen opened while they were on their
    /// way.
    bool landsUnderTheFailureScreen() {
        const auto failureIsUp = [this] { return contains(screens(), "LevelFailForm"); };
        // Stops at whichever comes first, the landing or the screen; if both are found at once, it
        // counts as a landing before the screen. Call it while the unit is still in flight, or it
        // returns false straight away.
        const bool opened = waitUntil([&] { return hasLanded() || failureIsUp(); }) && !hasLanded();
        EXPECT_TRUE(waitUntil(hasLanded));
        return opened;
    }

    std::vector<std::string> calls;
    bool portalBusy = false;
};

TEST_F(Publisher, TheFirstLevelIsWonByOneTapAndEarnsItsMedal) {
    launch();
    listenToThePortal();
    winTheFirstLevel();
    EXPECT_EQ(textOf("stepsTf"), "2");
    // The result screen's 502 is a different figure from the running score of 200 that is sent.
    EXPECT_EQ(textOf("scoreTf"), "502");
    EXPECT_EQ(number("money"), 1600);
    EXPECT_THAT(calls, Contains("action_navigate,game-walkthrough"));
    EXPECT_THAT(calls, Contains(MatchesRegex("action_unlock_medal,[0-9a-f]{32},Pupil,0")));
    EXPECT_THAT(
        calls,
        Contains(MatchesRegex("action_submit_temporary_score,[0-9a-f]{32},Arcade Mode,200.*")));
}

TEST_F(Publisher, AScoreHeldByAPortalDialogGoesOutAsTheDialogClosesAndBeforeTheLevelIsPlayedAgain) {
    const auto scores = [this] {
        // Matches both the temporary and the final kind of score call.
        return std::ranges::count_if(
            calls, [](const std::string& call) { return call.find("_score,") != call.npos; });
    };
    launch();
    listenToThePortal();
    startGame(kNewCampaign);
    pressWhenReady("_AssetCloseBtn");
    waitUntilGone("HelpForm");
    press("0_1_tile");
    // The dialog opens after the winning tap but before the score is sent.
    holdThePortal(true);
    EXPECT_TRUE(waitUntil([this] { return shows("LevelResultForm"); }));
    wait(kCurtainMs);
    EXPECT_EQ(scores(), 0);

    // Cleared so that the exact match below sees just what the closing of the dialog sends.
    calls.clear();
    holdThePortal(false);
    wait(kOneFrameMs);
    EXPECT_THAT(
        calls,
        ElementsAre(MatchesRegex("action_submit_temporary_score,[0-9a-f]{32},Arcade Mode,200.*")));
    // The count stays at 1 through the restart, so the held score is not sent a second time.
    press(kRestart);
    wait(kCurtainMs);
    EXPECT_EQ(scores(), 1);
}

TEST_F(Publisher, OnIosTheGameServiceGetsMedalsAndScores) {
    // No listener is registered here, since the calls of interest are the native ones. The same
    // win leaves 1,600 money without the platform option and 100,000 more with it.
    launch({"--platform", "ios"});
    winTheFirstLevel();
    EXPECT_EQ(number("money"), 101'600);
    EXPECT_THAT(
        nativeCalls(),
        IsSupersetOf({"gamecenter.reportAchievement org.ostrevane.game.achievement.pupil,100",
                      "gamecenter.reportScore org.ostrevane.game.arcade,200"}));
}

TEST_F(Publisher, SurvivalEarnsItsMedalAtStep500AndSendsItsScoreWhenLost) {
    // The first placement is step 500 and earns the medal. The second fills the 2 by 2 board, as
    // two 1s side by side do not merge, and sends the score; the match also fixes that order.
    plantSurvival("2 3", 499);
    configure({{}}, 2);
    listenToThePortal();
    startGame(kContinueSurvival);
    calls.clear();
    place(1, 0);
    place(1, 1);
    waitUntilReady(kRestart);
    EXPECT_THAT(calls,
                ElementsAre(MatchesRegex("action_unlock_medal,[0-9a-f]{32},Endless Life,0"),
                            MatchesRegex("action_submit_score,[0-9a-f]{32},Relax Mode,900.*")));
}

TEST_F(Publisher, ALostSurvivalGameSendsItsScoreOnceHoweverItIsLeft) {
    // Returns as soon as the loss is decided, so that a case can leave before the failure screen
    // opens.
    const auto fillTheBoard = [this] {
        tap(tile(1, 1));
        EXPECT_TRUE(waitUntil(
            [] { return game::GameArea::getInstance().outcome() == game::Outcome::Lost; }));
    };
    const struct {
        const char* name;
        std::function<void()> loseAndLeave;
    } cases[] = {
        {"restarted",
         [&] {
             fillTheBoard();
             choose(kRestart);
         }},
        {"left by the failure screen",
         [&] {
             fillTheBoard();
             choose(kMenu);
         }},
        {"paused before the failure screen",
         [&] {
             fillTheBoard();
             // The planted 7 steps and the losing one: the save still holds the lost game, and
             // leaving must both send its score and clear it.
             EXPECT_EQ(readStore(kSurvivalStore)["steps"].toInt(), 8) << "no fresh start yet";
             choose(kPause);
         }},
        {"killed before the failure screen",
         [&] {
             fillTheBoard();
             // The list is not cleared here, so the count below covers both runs: a score sent
             // before the restart and again after it would make two.
             restart();
             listenToThePortal();
             startGame(kContinueSurvival);
             EXPECT_EQ(board(), "2 3 / 4 1") << "the step that lost it";
             waitUntilReady(kRestart);
         }},
        {"paused while the last unit flies",
         [&] {
             // The game is left before the last unit lands, with the loss not yet decided, and
             // must still end as the other cases do.
             tap(tile(1, 1));
             tap(centerOf(kPause));
             EXPECT_EQ(game::GameArea::getInstance().outcome(), game::Outcome::Open);
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        quit();
        plantSurvival("2 3 / 4");
        configure({{}}, 2);
        listenToThePortal();
        startGame(kContinueSurvival);
        calls.clear();
        test.loseAndLeave();
        wait(kCurtainMs);
        EXPECT_EQ(std::ranges::count_if(calls,
                                        [](const std::string& call) {
                                            // The prefix leaves out action_submit_temporary_score,
                                            // and 900 is the planted score, to which the last unit
                                            // adds nothing.
                                            return call.starts_with("action_submit_score") &&
                                                   call.find("Relax Mode,900") != call.npos;
                                        }),
                  1);
        // No steps and no units in the save: the next continued game begins afresh.
        EXPECT_EQ(readStore(kSurvivalStore)["steps"].toInt(), 0);
        EXPECT_EQ(storedBoard(kSurvivalStore), "");
    }
}

// The pause comes 20 ms after the tap, while the unit flies there.
TEST_F(Publisher, AWinThatLandsUnderThePauseOpensTheResultScreenAsWithoutIt) {
    constexpr double kWhileTheUnitFliesMs = 20;
    constexpr double kTapFlightMs = 100;
    // The default drop is a 1, so the first unit to land wins without a merge, which is why the
    // running score below is 0.
    const support::TestLevel wonByTheNextUnit{.goal = '1', .goalCount = 1};
    // The run without a pause is the measure: both runs must meet the same expectations.
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "not paused");
        quit();
        configure({wonByTheNextUnit, wonByTheNextUnit});
        listenToThePortal();
        startGame(kNewCampaign);
        effectNames("sound");
        calls.clear();
        tap(tile(0, 0));
        if (paused) {
            wait(kWhileTheUnitFliesMs);
            press(kPause);
            // In a campaign the pause shows the same form as a loss.
            EXPECT_EQ(screens(), "GameForm,LevelFailForm") << "the unit has not landed yet";
            // With the 20 ms before, 120 ms have passed since the tap, more than the 100 ms
            // flight.
            wait(kTapFlightMs);
            // The pause fades out as the win lands; a press on it then throws nothing away.
            press(kRestart);
        }
        wait(2000);
        expectTheFirstLevelWon("2", "502", 0);
        choose(kNext);
        EXPECT_EQ(readStore(kCampaignStore)["level"].text(), "level_2");
    }
}

// The board fills with two of the three units that the goal asks for; in the 600 ms before the
// failure screen the poison frees a tile, and the third unit is tapped onto it.
TEST_F(Publisher, AWinThatLandsUnderTheFailureScreenOpensTheResultScreenAsWithoutIt) {
    // The 3s end up on (0, 0), (2, 2) and (1, 1), which touch only at corners, so they never merge
    // and the goal can count all three.
    const support::TestLevel wonByTheThird{
        .board = "3 a b / c 1 d / b a", .drops = "3", .goal = '3', .goalCount = 3};
    const struct {
        const char* name;
        /// From the poison to the tap.
        double waitMs;
        bool landsUnderTheScreen;
    } cases[] = {
        {"lands before the failure screen opens", kLandsBeforeTheFailureScreenMs, false},
        {"lands just after it has opened", kLandsUnderTheFailureScreenMs, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        quit();
        configure({wonByTheThird, wonByTheThird}, 3);
        listenToThePortal();
        startGame(kNewCampaign);
        tap(tile(2, 2));
        ASSERT_TRUE(waitUntil(isLost));
        // Removes the 1 in the middle, which frees the tile and brings the 200 points expected as
        // the running score.
        carry(panelOf('P'), tile(1, 1));
        wait(test.waitMs);
        effectNames("sound");
        calls.clear();
        tap(tile(1, 1));
        ASSERT_EQ(screens(), "GameForm") << "the tap comes before the failure screen";
        // Proves that the wait really produced the case its name promises, as a small change in
        // timing could turn one into the other.
        ASSERT_EQ(landsUnderTheFailureScreen(), test.landsUnderTheScreen);
        EXPECT_EQ(board(), "3 a b / c 3 d / b a 3");
        EXPECT_EQ(screens(), "GameForm") << "the win closes the failure screen as it lands";

        // The delay counts afresh from the landing: after 583 ms the result screen must still be
        // closed, and after 617 ms open.
        wait(kOutcomeDelayMs - kOneFrameMs);
        EXPECT_EQ(screens(), "GameForm");
        wait(2 * kOneFrameMs);
        expectTheFirstLevelWon("3", "338", 200);
        choose(kMenu);
        EXPECT_EQ(readStore(kCampaignStore)["level"].text(), "level_2");
        startGame(kContinueCampaign);
        EXPECT_EQ(screens(), "GameForm");
        // The second level has the same layout as the first, so this board shows a clean start
        // without the units of the won game.
        EXPECT_EQ(board(), "3 a b / c 1 d / b a");
    }
}

// Survival has no goal, though its level names one: a unit that would meet it and lands under the
// failure screen wins nothing, and the score that went out as the screen opened stays the only one.
TEST_F(Publisher, AUnitThatLandsUnderASurvivalFailureScreenLeavesTheLossAsItIs) {
    plantSurvival("2 3 / 4");
    // The two 1s that end up on the board would meet this goal in a campaign.
    configure({{.goal = '1', .goalCount = 2}}, 2);
    listenToThePortal();
    startGame(kContinueSurvival);
    calls.clear();
    tap(tile(1, 1));
    ASSERT_TRUE(waitUntil(isLost));
    // Frees the tile of the 2 during the delay before the failure screen, so that one more unit
    // can be tapped onto it.
    carry(panelOf('P'), tile(0, 0));
    wait(kLandsUnderTheFailureScreenMs);
    tap(tile(0, 0));
    ASSERT_TRUE(landsUnderTheFailureScreen());
    wait(kOutcomeDelayMs);
    EXPECT_EQ(board(), "1 3 / 4 1");
    EXPECT_EQ(screens(), "GameForm,LevelFailForm");
    EXPECT_THAT(calls, ElementsAre(MatchesRegex("action_submit_score,[0-9a-f]{32},Relax Mode,.*")));
    EXPECT_EQ(readStore(kSurvivalStore)["steps"].toInt(), 0);
    // The save stays cleared although the board on the screen has changed since the loss.
    EXPECT_EQ(storedBoard(kSurvivalStore), "");
}

// The group's result would meet the goal, but lands behind a screen of the end, the pause's or a
// loss's, and only takes its tile.
TEST_F(Publisher, AMergeThatLandsUnderAFailureScreenWinsNothing) {
    // Long enough for the tapped unit to have landed and its group to have set off, but not to
    // have arrived.
    constexpr double kWhileTheGroupFliesMs = 200;
    const struct {
        const char* name;
        support::TestLevel level;
        int fieldSide;
        std::function<void()> mergeUnderTheScreen;
        const char* board;
    } cases[] = {
        {"the pause",
         {.board = ". 1 1", .goal = '2', .goalCount = 1},
         6,
         [this] {
             tap(tile(0, 0));
             wait(kWhileTheGroupFliesMs);
             press(kPause);
         },
         "2"},
        {"a loss's",
         {.board = "1 1 b / c 3 d / b a", .goal = '2', .goalCount = 1},
         3,
         [this] {
             // The 1 on the last tile loses the level. The poison then takes the c from (1, 0),
             // and a 1 tapped there joins the two above it into a 2. An ASSERT that fails in here
             // ends this function, not the whole test.
             tap(tile(2, 2));
             ASSERT_TRUE(waitUntil(isLost));
             carry(panelOf('P'), tile(1, 0));
             wait(kLandsBeforeTheFailureScreenMs);
             tap(tile(1, 0));
             // Together with the wait before the tap this makes up the full 600 ms, so the failure
             // screen is open while the group still flies.
             wait(kOutcomeDelayMs - kLandsBeforeTheFailureScreenMs);
             ASSERT_EQ(screens(), "GameForm,LevelFailForm");
             ASSERT_FALSE(hasLanded()) << "the group is still on its way";
         },
         ". . b / 2 3 d / b a 1"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        quit();
        configure({test.level}, test.fieldSide);
        listenToThePortal();
        startGame(kNewCampaign);
        effectNames("sound");
        calls.clear();
        test.mergeUnderTheScreen();
        wait(2000);
        EXPECT_EQ(screens(), "GameForm,LevelFailForm");
        EXPECT_EQ(board(), test.board);
        EXPECT_THAT(effectNames("sound"), Not(Contains("AssetSoundVictory")));
        // Looks for the bare word, so that neither kind of score call slips through.
        EXPECT_THAT(calls, Not(Contains(HasSubstr("score"))));
    }
}

TEST_F(Publisher, TheRatingPromptFollowsCertainLevelsOnly) {
    // Nine levels, so that the last one tested, the eighth, still has a level after it.
    const std::vector<support::TestLevel> levels(9, {.goal = '1', .goalCount = 1});
    for (const auto& [level, asked] : {std::pair{6, 1}, {7, 0}, {8, 1}}) {
        quit();
        // A save with just a level and an empty board is enough to continue from there, and one
        // tap then wins.
        writeStore(kCampaignStore,
                   R"({"fieldElems":[],"level":"level_)" + std::to_string(level) + "\"}");
        configure(levels, 6, {"--platform", "ios"});
        startGame(kContinueCampaign);
        place(0, 0);
        wait(2000);
        EXPECT_EQ(std::ranges::count(effectNames("native"), "ratebox.show"), asked) << level;
    }
}

}  // namespace
