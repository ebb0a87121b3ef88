// Where the game and the portal meet: what the player did, what is on screen, what the portal
// heard.

#include <fmt/format.h>

#include "platform/codec/json.h"
#include "scenarios/portal_scenario.h"

using namespace platform;

using support::Dialog;
using testing::Contains;
using testing::Not;

namespace {

constexpr int kSide = 6;
constexpr double kCurtainMs = 1300;
/// Within the moment between the last placement and the screen of its outcome.
constexpr double kBeforeOutcomeMs = 300;
// Long enough for the outcome to appear, and used again at the end to give a second, unwanted
// submission time to show itself.
constexpr double kOutcomeMs = 1000;
// The submit dialog is expected to show exactly this value, so the score must come from the stored
// game.
constexpr int kPlantedScore = 4321;
constexpr std::string_view kPause = "Form10";

// Prepares games that a single tap decides, so that a test can open a portal dialog in the short
// time between that tap and the screen of its outcome.
class PortalSeams : public support::PortalScenario {
protected:
    /// A survival game whose next placement, on the last free tile, fills the board.
    void plantAlmostFullSurvival() {
        List units;
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                // Leaves out 5_5 alone, so 35 of the 36 tiles are taken.
                if (row != kSide - 1 || column != kSide - 1) {
                    // A checkerboard of two kinds: 0_0 holds the one, 0_1 and 1_0 the other, so no
                    // like units touch along an edge.
                    const bool even = (row + column) % 2 == 0;
                    units.push_back(Record{{"tid", fmt::format("{}_{}_tile", row, column)},
                                           {"uid", even ? "UnitStaticGood5" : "UnitStaticGood6"}});
                }
            }
        }
        // Both stores must be written before the start for the game to offer the survival game to
        // continue.
        writeStore("OstrevaneSaveCompany", R"({"companyCompleted": true})");
        writeStore("OstrevaneSaveSurvival", toJson(Record{{"level", "level_20"},
                                                          {"score", kPlantedScore},
                                                          {"money", 100},
                                                          {"steps", 50},
                                                          {"fieldElems", units}}));
    }

    /// A level won by a placement on tile 0_2, which breeds the one unit of its goal.
    static std::string levelXml(int number) {
        // Two like units wait on 0_0 and 0_1, and the only unit that can drop is of the same kind.
        // Placed on 0_2 it makes three in a row, which breed the UnitStaticGood2 that the goal
        // counts once.
        return fmt::format(R"(
            <level id="level_{}" scoreCoof="1" showHelp="0">
              <chanceDrop><element id="UnitStaticGood1" perc="100"/></chanceDrop>
              <startUnits>
                <unit uid="UnitStaticGood1" tid="0_0_tile"/>
                <unit uid="UnitStaticGood1" tid="0_1_tile"/>
              </startUnits>
              <winCondition type="good"><unit uid="UnitStaticGood2" count="1"/></winCondition>
              <bonusesStates/><shopAvailableItems/>
            </level>)",
                           number);
    }

    /// A campaign of two such levels, so that the first sends a temporary score.
    void startCampaign() {
        const auto config = folder.write(
            "config.xml", fmt::format(R"(<gameConfig><field size="6x6"/><defaultLvl id="level_1"/>
                           <startMoney cash="500"/><bonuses/><levels>{}{}</levels></gameConfig>)",
                                      levelXml(1), levelXml(2)));
        startAsGuest({"--game-config", config.string()});
        pressWhenReady("_AssetMainMenuPlayBtn");
        pressWhenReady("_AssetMissionsBtn");
        waitUntilReady("_AssetGamePauseBtn");
        wait(kCurtainMs);
        // Drops the events of the way into the level, so the tests see only those that follow the
        // deciding tap.
        events();
    }

    void continueSurvival() {
        pressWhenReady("_AssetMainMenuPlayBtn");
        pressWhenReady("_AssetContinueRelaxBtn");
        waitUntilReady("_AssetGamePauseBtn");
        wait(kCurtainMs);
        events();
    }

    /// Slides the top panel out, with the pointer left on the panel.
    void openTopPanel() {
        // Opens the panel without pressing anything, unlike pressOnPanel, so that the wait for its
        // buttons is over before the timed part begins.
        command("move 300 300");
        command("move 300 2");
        waitUntilReady("btn_pause");
    }

    // With a side of 6 this is "5_5_tile", the one tile that the planted game leaves free.
    void fillTheBoard() { tap(centerOf(fmt::format("{0}_{0}_tile", kSide - 1))); }
};

TEST_F(PortalSeams, ASurvivalGameLostAsThePortalsPauseOpensSendsItsScoreOnceThePauseCloses) {
    plantAlmostFullSurvival();
    startAsGuest();
    continueSurvival();
    openTopPanel();
    fillTheBoard();
    wait(kBeforeOutcomeMs);
    // Pressed without waiting for the button, since openTopPanel has already done so and a wait
    // could let the outcome come first.
    press("btn_pause");
    awaitDialog(kPause);
    wait(kOutcomeMs);
    EXPECT_TRUE(shows("LevelFailForm"));
    // The game is lost while the pause holds the portal. A score sent now would be refused with an
    // error event, so it has to be kept until later.
    EXPECT_THAT(events(), Not(Contains("event_error")));

    choose(kPause, "btn_play");
    awaitDialog(Dialog::kSubmitScore);
    EXPECT_EQ(textOf("txt_score_value"), std::to_string(kPlantedScore));
    closeDialog(Dialog::kSubmitScore);
    awaitDialog(Dialog::kNone);
    wait(kOutcomeMs);
    // After the dialog is closed, a score sent a second time would bring it up again within this
    // wait.
    EXPECT_EQ(dialog(), Dialog::kNone) << "the score was sent once";
    EXPECT_THAT(events(), Not(Contains("event_error")));
}

TEST_F(PortalSeams, ALevelWonAsTheSignInOpensSendsItsScoreOnceTheSignInCloses) {
    startCampaign();
    openTopPanel();
    // Completes the row of three and wins the level.
    tap(centerOf("0_2_tile"));
    wait(kBeforeOutcomeMs);
    press("btn_login");
    awaitDialog(Dialog::kSignIn);
    wait(kOutcomeMs);
    EXPECT_TRUE(shows("LevelResultForm"));
    // The result is on screen, but the open sign-in still holds the score back.
    EXPECT_EQ(countOf("submitScore"), 0);

    closeDialog(Dialog::kSignIn);
    // A temporary score opens no dialog to wait for, so the portal's record is polled instead.
    EXPECT_TRUE(waitUntil([&] { return countOf("submitScore") > 0; }));
    awaitDialog(Dialog::kNone);
    EXPECT_EQ(lastCall("submitScore")["score"], command("state")["score"]);
    wait(kOutcomeMs);
    // Checked again after a pause, because the poll above would also be content with the first of
    // several submissions.
    EXPECT_EQ(countOf("submitScore"), 1);
    EXPECT_THAT(events(), Not(Contains("event_error")));
}

}  // namespace
