/*
 * Plays whole games by touch through win, loss, pause, restart and return, and compares the open
 * screens, the counters and the saved files. A level that one tap wins is the base of a
 * three-level campaign, and a planted save with one free tile gives a survival game that one
 * placement loses. Two restarts must be kept apart: restart() closes the program and launches it
 * again, while kRestart is a button inside the game. A save has to be planted before the launch
 * that is to read it.
 */
#include <fmt/format.h>

#include "scenarios/game_fixture.h"

using namespace platform;
using support::TestLevel;
using testing::Contains;
using testing::Not;

namespace {

/// Won by a tap on the first tile.
TestLevel oneMoveLevel(const std::string& furtherRows = "") {
    // The default drop, a 1, lands on the free tile beside two 1s, and the group of three turns
    // into the single 2 that the goal asks for.
    return {.board = ". 1 1" + furtherRows, .goal = '2', .goalCount = 1};
}

class Lifecycle : public support::GameScenario {
protected:
    void win() {
        place(0, 0);
        waitUntilReady(kNext);
    }

    // The 3 and the 4 in the second rows tell the levels apart when a test reads a board later.
    void startThreeLevels() {
        configure({oneMoveLevel(), oneMoveLevel(" / 3"), oneMoveLevel(" / 4")});
        startGame(kNewCampaign);
    }

    // Three of the four tiles are taken, so the 1 placed on (1, 1) fills the board; it has no
    // equal beside it to merge with, and the game is lost.
    void loseSurvival() {
        plantSurvival("2 3 / 4");
        configure({{}}, 2);
        startGame(kContinueSurvival);
        place(1, 1);
        waitUntilReady(kRestart);
    }
};

TEST_F(Lifecycle, ACampaignRunsToTheVictoryScreenAndIsMarkedCompleted) {
    startThreeLevels();
    for (const char* level : {"1/3", "2/3", "3/3"}) {
        win();
        EXPECT_EQ(textOf("levelTf"), level);
        choose(kNext);
    }
    EXPECT_EQ(screens(), "GameForm,VictoryForm");
    // Three wins by one merge each, at 200 a merge.
    EXPECT_EQ(number("score"), 600);
    EXPECT_EQ(readStore(kCampaignStore)["companyCompleted"], Value(true));
    choose(kNext);
    EXPECT_EQ(screens(), "MainMenu");
    EXPECT_EQ(number("score"), 0);
    // Left as a level played on, with no end screen up: with the board and the steps of its win.
    EXPECT_EQ(storedBoard(kCampaignStore), "2 / 4");
    EXPECT_EQ(readStore(kCampaignStore)["steps"].toInt(), 2);
}

// The win adds 100 to the 5000 money, and both must come back from the save together with the
// second level's untouched board.
TEST_F(Lifecycle, ACampaignGoesOnAfterTheProgramWasClosedInALaterLevel) {
    startThreeLevels();
    win();
    choose(kNext);
    restart();
    startGame(kContinueCampaign);
    EXPECT_EQ(state("level").text(), "level_2");
    EXPECT_EQ(board(), ". 1 1 / 3");
    EXPECT_EQ(number("money"), 5100);
    EXPECT_EQ(charges('P'), 2);

    // Restarted before its first step, so that no save is written on the way.
    press(kPause);
    choose(kRestart);
    win();
    EXPECT_EQ(state("mode").text(), "game_company");
}

// The planted save holds a 5 on tile (4, 4). Had the restart saved nothing of its own, the
// continued game could not show the first level's opening board. The tablet stands in for the
// missing 1 and wins, and the restart must give back its charge and take away the win's money.
TEST_F(Lifecycle, RestartAfterAWinSavesTheLevelsStart) {
    writeStore(kCampaignStore, R"({"fieldElems":[{"uid":"UnitStaticGood5","tid":"4_4_tile"}]})");
    startThreeLevels();
    carry(panelOf('T'), tile(0, 0));
    choose(kRestart);
    EXPECT_EQ(textOf("stepsTxt"), "0");
    EXPECT_EQ(number("score"), 0);
    EXPECT_EQ(textOf("moneyTxt"), "5000");
    EXPECT_EQ(charges('T'), 2);
    restart();
    startGame(kContinueCampaign);
    EXPECT_EQ(board(), ". 1 1");
}

// The 1 dragged to the last free tile fills the board and meets the goal in the same move, so both
// outcomes are due. The bonuses and the pause that follow must neither replace the win nor
// announce it twice.
TEST_F(Lifecycle, ALevelHasOneOutcomeAndTheWinPrevails) {
    play({"2 3 / 4", "1", '1', 1}, 2);
    carry(frontOfQueue(), tile(1, 1));
    carry(panelOf('P'), tile(0, 0));
    carry(panelOf('T'), tile(0, 0));
    press(kPause);
    wait(2000);
    EXPECT_EQ(screens(), "GameForm,LevelResultForm");
    EXPECT_EQ(std::ranges::count(effectNames("sound"), "AssetSoundVictory"), 1);
}

TEST_F(Lifecycle, NoPressBesideAnEndScreenCostsTheWin) {
    startThreeLevels();
    // Taps the points where the buttons lie, whether or not the buttons can answer at that moment.
    const auto pressThePlayScreensButtons = [&] {
        for (const std::string_view button : {kPause, kShop, kHelp}) {
            tap(centerOf(button));
        }
    };
    // Uses place() and not win(), which would wait until Next is ready, so that the presses come
    // without that wait.
    place(0, 0);
    pressThePlayScreensButtons();
    choose(kNext);
    // The shop sells nothing once the level is won, and so does not open.
    EXPECT_EQ(screens(), "GameForm,HelpForm");
    EXPECT_EQ(readStore(kCampaignStore)["level"].text(), "level_2");
    press("_AssetCloseBtn");
    waitUntilGone("HelpForm");

    win();
    pressThePlayScreensButtons();
    EXPECT_EQ(screens(), "GameForm,HelpForm,LevelResultForm");
    pressWhenReady("_AssetCloseBtn");
    waitUntilGone("HelpForm");
    choose(kNext);
    // After the last level the presses fall under the curtain that Next has brought, and no
    // HelpForm may join the victory screen.
    win();
    press(kNext);
    pressThePlayScreensButtons();
    wait(kCurtainMs);
    EXPECT_EQ(screens(), "GameForm,VictoryForm");
    choose(kNext);
    EXPECT_EQ(screens(), "MainMenu");
    EXPECT_EQ(readStore(kCampaignStore)["companyCompleted"], Value(true));
}

TEST_F(Lifecycle, AGameStartedBesideTheSettingsClosesThem) {
    configure({{}});
    bootToMainMenu();
    press("_AssetMainMenuSettingsBtn");
    press("_AssetMainMenuPlayBtn");
    wait(kCurtainMs);
    tap(areaOf(kNewCampaign).center() - Point{150, 0});
    wait(kCurtainMs);
    EXPECT_EQ(screens(), "GameForm");
}

// The second press on Menu and the one on Next come after the curtain was called. Had Next
// counted, the save would have moved past level_2.
TEST_F(Lifecycle, PressesUnderTheCurtainStartAndChangeNothing) {
    startThreeLevels();
    win();
    press(kMenu);
    press(kMenu);
    press(kNext);
    EXPECT_EQ(readStore(kCampaignStore)["level"].text(), "level_2");

    waitUntilShown("_AssetMainMenuPlayBtn");
    wait(150);
    press("_AssetMainMenuPlayBtn");
    wait(150);
    press(kNewCampaign);
    wait(kCurtainMs);
    EXPECT_EQ(screens(), "MainMenu");
    // The board with the 3 is the second level's, which shows that the press on the new campaign
    // did not replace the save.
    choose(kContinueCampaign);
    EXPECT_EQ(board(), ". 1 1 / 3");
}

TEST_F(Lifecycle, SurvivalIsSavedAtEveryStepAndGoesOnFromThere) {
    // The level's own board and help are there to be ignored: survival opens on an empty field
    // with no HelpForm.
    configure({{.board = "5 5", .help = 2}});
    startGame(kNewSurvival);
    EXPECT_EQ(screens(), "GameForm");
    EXPECT_EQ(board(), "");
    place(0, 0);
    // Tile (5, 5) is the far corner of the 6 by 6 field, and the tablet carried there leaves no
    // unit behind; (0, 1) lies beside the unit just placed.
    carry(panelOf('T'), tile(5, 5));
    carry(panelOf('T'), tile(0, 1));
    EXPECT_EQ(storedBoard(kSurvivalStore), "1 1");

    restart();
    startGame(kContinueSurvival);
    EXPECT_EQ(board(), "1 1");
    EXPECT_EQ(textOf("stepsTxt"), "4");
    EXPECT_EQ(charges('T'), 1);
}

TEST_F(Lifecycle, RestartAfterALostSurvivalGameBeginsOnAnEmptyBoard) {
    loseSurvival();
    EXPECT_EQ(textOf("scoreTf"), "900");
    choose(kRestart);
    EXPECT_EQ(board(), "");
    place(0, 0);
    EXPECT_EQ(number("steps"), 1);
}

TEST_F(Lifecycle, ContinueAfterALostSurvivalGameBeginsOnAnEmptyBoard) {
    const std::function<void()> waysOut[] = {
        [&] { choose(kMenu); },
        [&] { restart(); },
        [&] {
            // As older versions left a lost game: its board kept, its steps gone.
            quit();
            plantSurvival("2 3 / 4 5", 0);
            restart();
        },
    };
    for (const auto& leave : waysOut) {
        // loseSurvival() plants a save and launches, so the program of the round before is closed
        // first.
        quit();
        loseSurvival();
        leave();
        startGame(kContinueSurvival);
        EXPECT_EQ(board(), "");
        EXPECT_EQ(number("steps"), 0);
    }
}

// The campaign is started first to leave a snapshot with two poison charges. The planted survival
// save has one, so a count of 1 after the restart shows whose state was used.
TEST_F(Lifecycle, RestartNeverTakesAnotherGamesSnapshot) {
    plantSurvival("2 3 / 4");
    configure({{}}, 2);
    startGame(kNewCampaign);
    press(kPause);
    choose(kMenu);
    startGame(kContinueSurvival);
    place(1, 1);
    choose(kRestart);
    EXPECT_EQ(number("score"), 0);
    EXPECT_EQ(charges('P'), 1);
}

// The leader board hears each game's own score: a continued game has no snapshot of its start.
TEST_F(Lifecycle, ALostSurvivalGameLeavesItsScoreToNoLaterGame) {
    const std::function<void()> waysOn[] = {
        [&] { choose(kRestart); },
        [&] {
            restart();
            startGame(kContinueSurvival);
        },
    };
    for (const auto& goOn : waysOn) {
        quit();
        loseSurvival();
        EXPECT_EQ(textOf("scoreTf"), "900");
        goOn();
        EXPECT_EQ(number("score"), 0);
        EXPECT_EQ(number("steps"), 0);
    }
}

TEST_F(Lifecycle, NothingOfAGameOutlivesIt) {
    // The tap on the centre joins the twelve 1s around it into one group of thirteen. The game is
    // left straight after that turn, and nothing of it may reach the menu's counters.
    plantSurvival(". . 1 / . 1 1 1 / 1 1 . 1 1 / . 1 1 1 / . . 1");
    configure({{}});
    startGame(kContinueSurvival);
    place(2, 2);
    press(kPause);
    press(kShop);
    wait(3000);
    EXPECT_EQ(screens(), "MainMenu");
    EXPECT_EQ(number("score"), 0);
    EXPECT_EQ(number("money"), 0);

    quit();
    plantSurvival("2 3 / 4");
    configure({{}}, 2);
    startGame(kContinueSurvival);
    // The drag fills the board and the pause leaves at once, so the failure screen falls due when
    // the game is already gone.
    carry(frontOfQueue(), tile(1, 1));
    press(kPause);
    wait(3000);
    EXPECT_EQ(screens(), "MainMenu");
}

TEST_F(Lifecycle, NoUnitIsTakenUpOnceTheGameIsLeft) {
    configure({{}});
    startGame(kNewSurvival);
    effectNames("sound");
    press(kPause);
    pickUp(frontOfQueue());
    EXPECT_THAT(effectNames("sound"), Not(Contains("AssetSoundTakeBacteria")));
    EXPECT_EQ(queue(), "1111");
}

TEST_F(Lifecycle, ADamagedCampaignSaveGivesWayToTheGoodCopyBeforeIt) {
    // Several entries are bad at once: a level past the one configured, a score in quotes, a
    // negative count, two units on one tile and a tile off the field.
    const std::string damaged =
        R"({"level":"level_99","score":"12","money":2147483647,"steps":3,
        "bonuses":{"UnitBonusPoison":{"count":"many"},"UnitBonusTablet":{"count":-4}},
        "fieldElems":[7,{"uid":"UnitStaticGood3","tid":"0_0_tile"},{"uid":"UnitStaticGood4","tid":"0_0_tile"},
                      {"uid":"UnitBonusTablet","tid":"0_1_tile"},{"uid":"UnitStaticGood8","tid":"0_2_tile"},
                      {"uid":"UnitStaticGood1","tid":"9_9_tile"}]})";
    writeStore(kCampaignStore, damaged);
    folder.write(fmt::format("data/{}.json.bak", kCampaignStore),
                 R"({"level":"level_1","score":120,"money":4000,"steps":3,
                     "bonuses":{"UnitBonusPoison":{"count":1},"UnitBonusTablet":{"count":0}},
                     "fieldElems":[{"uid":"UnitStaticGood3","tid":"0_0_tile"}]})");
    configure({oneMoveLevel()});
    startGame(kContinueCampaign);
    EXPECT_EQ(state("level").text(), "level_1");
    EXPECT_EQ(board(), "3");
    EXPECT_EQ(number("score"), 120);
    EXPECT_EQ(number("money"), 4000);
    // The refused save is kept byte for byte under another name.
    EXPECT_EQ(folder.read(fmt::format("data/{}.json.corrupt", kCampaignStore)), damaged);
    // The one poison charge of the good copy removes the 3 for 300 points, from 120 to 420.
    carry(panelOf('P'), tile(0, 0));
    EXPECT_EQ(number("score"), 420);
}

}  // namespace
