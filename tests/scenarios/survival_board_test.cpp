// What a survival game's save holds of its board, and what Continue brings back of it.

#include "scenarios/game_fixture.h"

namespace {

class SurvivalBoard : public support::GameScenario {
protected:
    void continueAfterARestart() {
        restart();
        startGame(kContinueSurvival);
    }
};

TEST_F(SurvivalBoard, AnEmptyBoardIsSavedAsEmpty) {
    plantSurvival("2 3 / 4");
    configure({{}});
    startGame(kNewSurvival);
    choose(kPause);
    continueAfterARestart();
    EXPECT_EQ(board(), "");
    EXPECT_EQ(number("steps"), 0);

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
        place(row, column);
        EXPECT_EQ(storedBoard(kSurvivalStore), board());
    }
    continueAfterARestart();
    EXPECT_EQ(number("steps"), 7 + 3);
}

}  // namespace
