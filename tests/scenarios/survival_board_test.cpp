// What a survival game's save holds of its board, and what Continue brings back of it.

#include <limits>

#include "game/data/game_proxy.h"
#include "game/data/vo/saved_game.h"
#include "platform/codec/json.h"
#include "scenarios/game_fixture.h"

using namespace platform;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class SurvivalBoard : public support::GameScenario {
protected:
    // Destroying the old run flushes its stores before the new one opens the same folder, so what
    // the game shows afterwards comes from the saved file and not from memory.
    void continueAfterARestart() {
        restart();
        startGame(kContinueSurvival);
    }
};

TEST_F(SurvivalBoard, AnEmptyBoardIsSavedAsEmpty) {
    // Units are planted first so that the empty board below proves that the new game replaced the
    // old save.
    plantSurvival("2 3 / 4");
    configure({{}});
    startGame(kNewSurvival);
    choose(kPause);
    continueAfterARestart();
    EXPECT_EQ(board(), "");
    EXPECT_EQ(number("steps"), 0);

    // The end of a run flushes its stores, so the next board is planted only after it; otherwise
    // the flush could overwrite the planted file.
    quit();
    plantSurvival("3");
    continueAfterARestart();
    carry(panelOf('P'), tile(0, 0));
    wait(kTurnMs);
    EXPECT_EQ(storedBoard(kSurvivalStore), "");
    continueAfterARestart();
    EXPECT_EQ(board(), "") << "the poisoned unit stays gone";
}

TEST_F(SurvivalBoard, AStepIsSavedWithTheDynamicUnitsWhereTheyMoved) {
    plantSurvival("D");
    configure({{}});
    startGame(kContinueSurvival);
    // Out of the wandering unit's reach, and too far apart to merge.
    for (const auto& [row, column] : {std::pair{5, 5}, {5, 3}, {3, 5}}) {
        // The wandering unit may move at each step, so the file is compared with the board as it
        // now stands, not with a fixed layout.
        place(row, column);
        EXPECT_EQ(storedBoard(kSurvivalStore), board());
    }
    continueAfterARestart();
    EXPECT_EQ(number("steps"), 7 + 3);
}

TEST_F(SurvivalBoard, ItsNumbersStopAtTheLargestASaveHolds) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // This is 47 below the largest int, so the very first merge would pass it: 2'147'483'600 + 100
    // money is 2'147'483'700.
    constexpr int kNearly = 2'147'483'600;
    plantSurvival("1 1 . . 1 1 / . / 1 1 / . / 1 1");
    Record save = readStore(kSurvivalStore).record();
    save.set("score", kNearly);
    save.set("money", kNearly);
    // The first placement brings the steps to the limit, and the other three must leave them
    // there.
    save.set("steps", kLargest - 1);
    save.set("bonuses", Record{{"UnitBonusPoison", Record{{"count", kLargest}, {"taked", true}}},
                               {"UnitBonusTablet", Record{{"count", 1}, {"taked", true}}}});
    writeStore(kSurvivalStore, toJson(save));
    configure({{}});
    startGame(kContinueSurvival);
    // Four merges, each of which pays 200 score and 100 money.
    for (const auto& [row, column] : {std::pair{0, 2}, {2, 2}, {4, 2}, {0, 3}}) {
        place(row, column);
    }
    EXPECT_EQ(board(), ". . 2 2 / . / . . 2 / . / . . 2");
    // A poison whose count cannot rise is not sold: the money, the count and the save stay.
    const std::string before = toJson(readStore(kSurvivalStore));
    press(kShop);
    pressWhenReady("UnitBonusPoison");
    // A refused sale gives no sign to wait for, so a whole turn passes before the checks that
    // nothing changed.
    wait(kTurnMs);
    EXPECT_EQ(screens(), "GameForm,Shop");
    EXPECT_EQ(number("money"), kLargest);
    EXPECT_EQ(charges('P'), kLargest);
    EXPECT_EQ(toJson(readStore(kSurvivalStore)), before);
    pressWhenReady("UnitBonusTablet");
    waitUntilGone("Shop");

    const Value saved = readStore(kSurvivalStore);
    EXPECT_EQ(saved["score"].toInt(), kLargest);
    EXPECT_EQ(saved["money"].toInt(), kLargest - 2000);
    EXPECT_EQ(saved["steps"].toInt(), kLargest);
    EXPECT_EQ(saved["bonuses"]["UnitBonusPoison"]["count"].toInt(), kLargest);
    EXPECT_EQ(saved["bonuses"]["UnitBonusTablet"]["count"].toInt(), 2);
    // Numbers at their limit must still count as a possible save, or Continue could not bring this
    // game back.
    EXPECT_TRUE(game::SavedGame::isPossible(saved.record(), game::location()));

    continueAfterARestart();
    EXPECT_EQ(number("score"), kLargest);
    EXPECT_EQ(charges('P'), kLargest);
    EXPECT_EQ(charges('T'), 2);
    EXPECT_EQ(board(), ". . 2 2 / . / . . 2 / . / . . 2");
    EXPECT_THAT(reports, Not(Contains(HasSubstr("set aside"))));
}

}  // namespace
