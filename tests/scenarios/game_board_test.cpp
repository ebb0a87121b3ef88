/*
 * Plays single turns on small boards and compares the whole board, the score and the steps
 * afterwards. Boards are written as text: a slash ends a row, a dot is a free tile, digits are
 * good units, small letters angry ones and D a dynamic one. The fixture turns that text into a
 * level and the running game back into text. Tests that wait for kTurnMs see a settled board,
 * while those that act sooner check what the game does in the middle of a flight or merge.
 */
#include "game/controller/units_manager.h"
#include "pilot/board_check.h"
#include "platform/display/input/input.h"
#include "scenarios/game_fixture.h"

using namespace platform;
using testing::Contains;

namespace {

using Board = support::GameScenario;

TEST_F(Board, GroupsMergeOntoThePlacedUnit) {
    // In the chain row the placed 1 and its two neighbours make a 2 for 200, which joins the two
    // below it and makes a 3 for another 300, so 500 in one step. In the row of four, the unit
    // three tiles away stays behind.
    const struct {
        const char* name;
        support::TestLevel level;
        int row, column;
        const char* after;
        int score;
    } cases[] = {
        {"bent line", {"1 1"}, 1, 1, ". / . 2", 200},
        {"diagonals do not touch", {"1 . 1"}, 1, 1, "1 . 1 / . 1", 0},
        {"a fourth in line is too far", {". 1 1 1"}, 0, 0, "2 . . 1", 200},
        {"chain", {". 1 1 / 2 / 2"}, 0, 0, "3", 500},
        {"angry units", {". a a", "a"}, 0, 0, "b", 100},
        {"dynamic units never merge", {". D D 2 / 3 4 5", "D"}, 0, 0, "D D D 2 / 3 4 5", 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        play(test.level);
        place(test.row, test.column);
        wait(kTurnMs);
        EXPECT_EQ(board(), test.after);
        EXPECT_EQ(number("score"), test.score);
        EXPECT_EQ(number("steps"), 1);
    }
}

TEST_F(Board, ATopGradeGroupLeavesForItsScoreWithoutAStep) {
    plantSurvival(". 7 7 / . / 1");
    configure({{.drops = "7"}});
    startGame(kContinueSurvival);
    place(0, 0);
    EXPECT_EQ(board(), ". / . / 1");
    // The planted save starts at 900, so the group of sevens paid 1000.
    EXPECT_EQ(number("score"), 1900);
    EXPECT_EQ(number("steps"), 7);
}

TEST_F(Board, EachMemberBeyondThreePaysExtra) {
    play({"1 1 . 1 1"});
    place(0, 2);
    EXPECT_THAT(texts(), Contains("100 $"));
    wait(2000);
    EXPECT_EQ(board(), ". . 2");
    // Five units merge: 200 for the group, and between 48 and 84 for each of the two beyond three,
    // so 296 to 368.
    EXPECT_GE(number("score"), 200 + 2 * 48);
    EXPECT_LE(number("score"), 200 + 2 * 84);
    EXPECT_EQ(textOf("moneyTxt"), state("money").toText());
    EXPECT_THAT(texts(), testing::Not(Contains("100 $")));
}

TEST_F(Board, ADropTakesTheFirstFreeTileWithinReachOrGoesBack) {
    play({"2"});
    // Half a pixel beyond the reach of 70, so the unit goes back and no step is counted.
    carry(frontOfQueue(), tile(0, 5) + Point{0, -70.5});
    EXPECT_EQ(board(), "2");
    EXPECT_EQ(number("steps"), 0);
    EXPECT_THAT(effectNames("sound"), Contains("AssetSoundReturnBack"));

    carry(frontOfQueue(), tile(0, 5) + Point{0, -70});
    wait(kTurnMs);
    // Tile (0, 0) is nearer but taken. The next one is 120 - 55 = 65 pixels away, within reach,
    // and gets the unit.
    carry(frontOfQueue(), tile(0, 0) + Point{55, 0});
    EXPECT_EQ(board(), "2 1 . . . 1");
    EXPECT_EQ(textOf("stepsTxt"), "2");
}

TEST_F(Board, ADragStartsOnlyNearTheFrontUnitsCentre) {
    play({});
    // The area reaches 40 pixels up but 35 down, so the limits have to be tried on each side.
    // Dropping at the queue sends a taken unit back, and the next case finds it there again.
    const std::pair<Point, bool> cases[] = {{{35, 0}, true},   {{-36, 0}, false}, {{0, -40}, true},
                                            {{0, -41}, false}, {{0, 35}, true},   {{0, 36}, false}};
    for (const auto& [offset, taken] : cases) {
        carry(frontOfQueue() + offset, frontOfQueue());
        EXPECT_EQ(std::ranges::count(effectNames("sound"), "AssetSoundTakeBacteria"), taken ? 1 : 0)
            << offset.x << ", " << offset.y;
    }
}

TEST_F(Board, TheReadOutsFollowTheGoalAndTheTouchedUnit) {
    play({.board = "3 . . 1 1 / b", .goal = '2', .goalCount = 3});
    EXPECT_EQ(textOf("evoTf"), "3");
    place(0, 5);
    // The placed unit completes a group of three ones, whose result is a 2 and counts towards the
    // goal.
    EXPECT_EQ(textOf("evoTf"), "2");
    tap(tile(0, 0));
    tap(tile(1, 0));
    // The unit touched last decides: frame 2 belongs to b, the second angry grade.
    EXPECT_EQ(find<FrameClip>("_AssetGameSubHelp")->currentFrame(), 2);
}

TEST_F(Board, AUnitTakenBeforeItReachedTheFrontSlotStaysWhereItIsDropped) {
    play({});
    carry(frontOfQueue(), tile(0, 0));
    wait(290);
    // The next unit is still on its way, so it is taken 15 pixels short of the front slot.
    carry(frontOfQueue() + Point{-15, 0}, tile(3, 3));
    wait(kTurnMs);
    EXPECT_EQ(board(), "1 / . / . / . . . 1");
    EXPECT_EQ(pilot::findBrokenRule(), std::nullopt);
}

TEST_F(Board, ADragThatEndsBesideASecondFingerGoesBack) {
    play({});
    pickUp(frontOfQueue());
    input().pointerDown(tile(5, 5), 1);
    dropAt(tile(0, 0));
    // The first finger presses again while the second is still down, and nothing may be taken. The
    // last drag then shows that the input is not stuck.
    command("down 5 5");
    input().pointerUp(tile(5, 5), 1);
    command("up 5 5");
    carry(frontOfQueue(), tile(0, 1));
    EXPECT_EQ(board(), ". 1");
}

TEST_F(Board, ADynamicUnitTurnsAngryOnItsSecondTrappedTurn) {
    play({"D a a / 2"});
    place(5, 5);
    EXPECT_EQ(board(), "D a a / 2 / . / . / . / . . . . . 1");
    place(5, 0);
    EXPECT_EQ(board(), "b / 2 / . / . / . / 1 . . . . 1");
    // Two placements make two steps, and the third comes from the change to an angry unit, which
    // here also merges with its neighbours.
    EXPECT_EQ(number("steps"), 3);
    EXPECT_EQ(queue().size(), 4U);
}

TEST_F(Board, APlacedDynamicUnitSitsOutItsTurnWhenAnotherTurnsAngry) {
    play({"D 2 / 3", "D"});
    place(5, 5);
    place(3, 3);
    EXPECT_EQ(state("board")["0_0_tile"].text(), "UnitStaticAngry1");
    // Had it moved in that turn, tile (3, 3) would be free.
    EXPECT_EQ(state("board")["3_3_tile"].text(), "UnitDynamic");
}

TEST_F(Board, AFlyingDynamicUnitOwnsItsTargetTile) {
    play({"D . 2 / 3 4"});
    carry(frontOfQueue(), tile(5, 5));
    // The tile is booked as soon as the flight starts, before the unit is there.
    EXPECT_EQ(state("board")["0_1_tile"].text(), "UnitDynamic");
    wait(290);
    // Refused, which makes the game work out all the tiles anew in mid-flight.
    carry(frontOfQueue() + Point{-15, 0}, tile(0, 1));
    carry(frontOfQueue(), tile(0, 1));
    wait(kTurnMs);
    EXPECT_EQ(board(), ". D 2 / 3 4 / . / . / . / . . . . . 1");
    EXPECT_EQ(pilot::findBrokenRule(), std::nullopt);
}

TEST_F(Board, OverlappingMergesEachGetTheirResultAndPay) {
    play({". 1 1 / . / . / . 1 1"});
    // No waiting between the three drags, so the second merge begins while the first is still
    // running.
    carry(frontOfQueue(), tile(0, 0));
    carry(panelOf('T'), tile(3, 0));
    // Beside the first group, whose members must not be taken a second time.
    carry(panelOf('T'), tile(1, 0));
    wait(kTurnMs);
    EXPECT_EQ(board(), "2 / . / . / 2");
    EXPECT_EQ(number("score"), 400);
    // One of two tablets is used; the one dropped beside the first group goes back.
    EXPECT_EQ(charges('T'), 1);
}

TEST_F(Board, AMergeThatLandsDuringADragLeavesTheQueueAlone) {
    play({". 1 1"});
    pickUp(frontOfQueue());
    dropAt(tile(0, 0));
    wait(330);
    pickUp(frontOfQueue() + Point{-10, 0});
    const game::UnitPtr inHand = game::gameProxy().unitTaked;
    command("move 400 600");
    wait(kTurnMs);
    EXPECT_EQ(board(), "2");
    // The unit in hand is last in this list, and the result of the merge must not take that place.
    EXPECT_EQ(game::UnitsManager::getInstance().arrUnitsInBoard().back(), inHand);
}

TEST_F(Board, TheBoardIsDeadWhileAnEndScreenIsUp) {
    play({"2 3 / 4", "1", '1', 1});
    place(5, 5);
    // The goal is met by a single 1, so this unit is already in hand when the end screen comes up.
    pickUp(frontOfQueue());
    waitUntilShown(kNext);
    dropAt(tile(3, 3));
    place(2, 0);
    carry(frontOfQueue(), tile(3, 0));
    carry(panelOf('P'), tile(0, 0));
    EXPECT_EQ(board(), "2 3 / 4 / . / . / . / . . . . . 1");
    EXPECT_EQ(queue(), "1111");
}

}  // namespace
