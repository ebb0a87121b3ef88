#include <algorithm>
#include <functional>

#include "game/core/game_area.h"
#include "game/data/game_proxy.h"
#include "platform/core/scheduler.h"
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

constexpr double kOneFrameMs = 17;

/// An engine that lets the game start, and notes every later action as one line.
class Listener final : public PortalEngine {
public:
    Listener(std::vector<std::string>& calls, const bool& busy) : calls_(calls), busy_(busy) {}

    Value action(const List& arguments) override {
        if (arguments.front().text() == TavrolinApiActions::INI) {
            scheduler().post({this, &Listener::letTheGameStart});
        } else {
            calls_.push_back(Value(arguments).toText());
        }
        return true;
    }

    bool modal() const override { return busy_; }

private:
    void letTheGameStart() {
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
    void listenToThePortal() {
        engines().add(EngineRegistry::kBuiltIn,
                      [this] { return std::make_shared<Listener>(calls, portalBusy); });
    }

    std::vector<std::string> nativeCalls() {
        std::vector<std::string> lines;
        for (const Value& call : effects("native")) {
            lines.push_back(call["name"].text() + " " + call["args"].toText());
        }
        return lines;
    }

    void winTheFirstLevel() {
        startGame(kNewCampaign);
        pressWhenReady("_AssetCloseBtn");
        waitUntilGone("HelpForm");
        press("0_1_tile");
        waitUntilReady(kNext);
    }

    /// A dialog of the portal covers the game, or has gone, as the engine announces it.
    void holdThePortal(bool busy) {
        portalBusy = busy;
        TavrolinApiGlobal::engine()->dispatchEvent(
            TavrolinApiInternalEvent(TavrolinApiInternalEvent::ENGINE_MODAL_FORM, busy ? 1 : 0));
    }

    std::vector<std::string> calls;
    bool portalBusy = false;
};

TEST_F(Publisher, TheFirstLevelIsWonByOneTapAndEarnsItsMedal) {
    launch();
    listenToThePortal();
    winTheFirstLevel();
    EXPECT_EQ(textOf("stepsTf"), "2");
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
        return std::ranges::count_if(
            calls, [](const std::string& call) { return call.find("_score,") != call.npos; });
    };
    launch();
    listenToThePortal();
    startGame(kNewCampaign);
    pressWhenReady("_AssetCloseBtn");
    waitUntilGone("HelpForm");
    press("0_1_tile");
    holdThePortal(true);
    EXPECT_TRUE(waitUntil([this] { return shows("LevelResultForm"); }));
    wait(kCurtainMs);
    EXPECT_EQ(scores(), 0);

    calls.clear();
    holdThePortal(false);
    wait(kOneFrameMs);
    EXPECT_THAT(
        calls,
        ElementsAre(MatchesRegex("action_submit_temporary_score,[0-9a-f]{32},Arcade Mode,200.*")));
    press(kRestart);
    wait(kCurtainMs);
    EXPECT_EQ(scores(), 1);
}

TEST_F(Publisher, OnIosTheGameServiceGetsMedalsAndScores) {
    launch({"--platform", "ios"});
    winTheFirstLevel();
    EXPECT_EQ(number("money"), 101'600);
    EXPECT_THAT(
        nativeCalls(),
        IsSupersetOf({"gamecenter.reportAchievement org.ostrevane.game.achievement.pupil,100",
                      "gamecenter.reportScore org.ostrevane.game.arcade,200"}));
}

TEST_F(Publisher, SurvivalEarnsItsMedalAtStep500AndSendsItsScoreWhenLost) {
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
             EXPECT_EQ(readStore(kSurvivalStore)["steps"].toInt(), 8) << "no fresh start yet";
             choose(kPause);
         }},
        {"killed before the failure screen",
         [&] {
             fillTheBoard();
             restart();
             listenToThePortal();
             startGame(kContinueSurvival);
             EXPECT_EQ(board(), "2 3 / 4 1") << "the step that lost it";
             waitUntilReady(kRestart);
         }},
        {"paused while the last unit flies",
         [&] {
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
                                            return call.starts_with("action_submit_score") &&
                                                   call.find("Relax Mode,900") != call.npos;
                                        }),
                  1);
        EXPECT_EQ(readStore(kSurvivalStore)["steps"].toInt(), 0);
        EXPECT_EQ(storedBoard(kSurvivalStore), "");
    }
}

// The pause comes 20 ms after the tap, while the unit flies there.
TEST_F(Publisher, AWinThatLandsUnderThePauseOpensTheResultScreenAsWithoutIt) {
    constexpr double kWhileTheUnitFliesMs = 20;
    constexpr double kTapFlightMs = 100;
    const support::TestLevel wonByTheNextUnit{.goal = '1', .goalCount = 1};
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
            EXPECT_EQ(screens(), "GameForm,LevelFailForm") << "the unit has not landed yet";
            wait(kTapFlightMs);
            // The pause fades out as the win lands; a press on it then throws nothing away.
            press(kRestart);
        }
        wait(2000);
        EXPECT_EQ(screens(), "GameForm,LevelResultForm");
        EXPECT_EQ(textOf("stepsTf"), "2");
        EXPECT_EQ(textOf("scoreTf"), "502");
        EXPECT_EQ(std::ranges::count(effectNames("sound"), "AssetSoundVictory"), 1);
        EXPECT_THAT(calls, ElementsAre(MatchesRegex("action_unlock_medal,[0-9a-f]{32},Pupil,0"),
                                       MatchesRegex("action_submit_temporary_score,[0-9a-f]{32},"
                                                    "Arcade Mode,0.*")));
        choose(kNext);
        EXPECT_EQ(readStore(kCampaignStore)["level"].text(), "level_2");
    }
}

TEST_F(Publisher, AMergeThatLandsUnderThePauseWinsNothing) {
    constexpr double kWhileTheGroupFliesMs = 200;
    configure({{.board = ". 1 1", .goal = '2', .goalCount = 1}});
    listenToThePortal();
    startGame(kNewCampaign);
    effectNames("sound");
    calls.clear();
    tap(tile(0, 0));
    wait(kWhileTheGroupFliesMs);
    press(kPause);
    wait(2000);
    EXPECT_EQ(screens(), "GameForm,LevelFailForm");
    EXPECT_EQ(board(), "2");
    EXPECT_THAT(effectNames("sound"), Not(Contains("AssetSoundVictory")));
    EXPECT_THAT(calls, Not(Contains(HasSubstr("score"))));
}

TEST_F(Publisher, TheRatingPromptFollowsCertainLevelsOnly) {
    const std::vector<support::TestLevel> levels(9, {.goal = '1', .goalCount = 1});
    for (const auto& [level, asked] : {std::pair{6, 1}, {7, 0}, {8, 1}}) {
        quit();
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
