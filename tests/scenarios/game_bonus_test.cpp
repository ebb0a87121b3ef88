/*
 * Checks the two bonuses, poison and tablet, from the panel, from the queue and from the shop.
 * Most levels here start with the two charges of each kind that the fixture's configuration gives,
 * so a count of 1 afterwards means that the bonus was used and 2 that it went back. Survival saves
 * hold one charge, so a single drag empties the panel.
 */
#include "game/controller/units_manager.h"
#include "scenarios/game_fixture.h"

using namespace platform;

namespace {

using Bonuses = support::GameScenario;

TEST_F(Bonuses, ActOnTheTileTheyAreDroppedOn) {
    // The fields follow the order in which a row reads best; padding costs a test nothing.
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding)
    const struct {
        const char* name;
        const char* before;
        char bonus;
        // The tablet becomes a copy of a neighbour: with two ones beside it and a 3 below, it
        // becomes a 1 and completes the group, which leaves a 2 and pays 200.
        const char* after;
        int charges, steps, score;
    } cases[] = {
        {"poison kills and pays", "3 2", 'P', ". 2", 1, 0, 300},
        {"poison makes a dynamic unit angry", "D", 'P', "a", 1, 1, 0},
        {"poison on a free tile", ". 2", 'P', ". 2", 2, 0, 0},
        {"tablet copies", ". 2", 'T', "2 2", 1, 2, 0},
        {"tablet takes the larger group", ". 1 1 / 3", 'T', "2 / 3", 1, 1, 200},
        {"tablet prefers angry in a tie", ". 1 / b", 'T', "b 1 / b", 1, 2, 0},
        {"tablet spares the top grades", ". 6", 'T', ". 6", 2, 1, 0},
        {"tablet on a busy tile", "2 2", 'T', "2 2", 2, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        play({test.before});
        carry(panelOf(test.bonus), tile(0, 0));
        // Merges and changes run on after the drop, so the board is read once the turn is over.
        wait(kTurnMs);
        EXPECT_EQ(board(), test.after);
        EXPECT_EQ(charges(test.bonus), test.charges);
        EXPECT_EQ(number("steps"), test.steps);
        EXPECT_EQ(number("score"), test.score);
    }
}

TEST_F(Bonuses, ALevelThatSwitchesThemOffLetsNoneBeTaken) {
    play({.board = "3", .bonuses = false});
    carry(panelOf('P'), tile(0, 0));
    EXPECT_EQ(board(), "3");
    EXPECT_EQ(textOf("poisonTxt"), "0");
    // The panel reads 0 here too, but unlike an emptied one it must not open the shop.
    EXPECT_EQ(screens(), "GameForm");
}

TEST_F(Bonuses, AnEmptyPanelOpensTheShopAndLeavesNothingBehind) {
    plantSurvival("3 4");
    configure({{}});
    startGame(kContinueSurvival);
    carry(panelOf('P'), tile(0, 0));
    // The used charge is in the store at once, without leaving the game.
    EXPECT_EQ(readStore(kSurvivalStore)["bonuses"]["UnitBonusPoison"]["count"], Value(0));

    const int before = find<Sprite>("GameForm")->numChildren();
    tap(panelOf('P'));
    EXPECT_EQ(screens(), "GameForm,Shop");
    // Nothing of the refused drag may stay behind on the form, so the number of children is the
    // same before and after.
    EXPECT_EQ(find<Sprite>("GameForm")->numChildren(), before);

    pressWhenReady("UnitBonusPoison");
    EXPECT_EQ(textOf("poisonTxt"), "1");
    EXPECT_EQ(readStore(kSurvivalStore)["bonuses"]["UnitBonusPoison"]["count"], Value(1));
    // The planted 5000, plus 150 for the poisoned unit, less 1200 for the new charge.
    EXPECT_EQ(readStore(kSurvivalStore)["money"], Value(5000 + 150 - 1200));
}

TEST_F(Bonuses, OneAtTheFrontOfTheQueueNeverBlocksIt) {
    for (const char* bonus : {"P", "T"}) {
        SCOPED_TRACE(bonus);
        play({.drops = bonus, .bonuses = false});
        const auto& units = game::UnitsManager::getInstance().arrUnitsInBoard();
        // The list ends with the front unit, so among four queued units the second has index 2. It
        // is last once the first is gone.
        const game::UnitPtr second = units[2];
        carry(frontOfQueue(), tile(2, 2));
        wait(kTurnMs);
        EXPECT_EQ(units.back(), second);
        EXPECT_EQ(board(), "");
    }
}

TEST_F(Bonuses, TheShopSellsWhatTheLevelOffersAndTheMoneyCovers) {
    play({});
    const auto buy = [&](std::string_view item) {
        press(kShop);
        pressWhenReady(item);
        waitUntilGone("Shop");
    };
    buy("UnitStaticGood2");
    buy("UnitStaticGood3");
    buy("UnitBonusTablet");
    // A bought unit goes to the front, so the one bought last comes first.
    EXPECT_EQ(queue(), "3211");
    EXPECT_EQ(charges('T'), 3);

    press(kShop);
    EXPECT_EQ(textOf("moneyTxt"), "$1000");
    EXPECT_FALSE(isEnabled("UnitStaticGood1"));
    // With 1000 left the 2 can still be paid for and the 3 cannot. The 1 is off because the level
    // does not offer it.
    EXPECT_TRUE(isEnabled("UnitStaticGood2"));
    EXPECT_FALSE(isEnabled("UnitStaticGood3"));
    press("_AssetCloseBtn");
    waitUntilGone("Shop");

    // Counts just the bought units, although the queue shows four; placing both empties it.
    EXPECT_EQ(game::gameProxy().arrUnitsQueue.size(), 2U);
    place(0, 0);
    place(0, 1);
    EXPECT_EQ(board(), "3 2");
    EXPECT_TRUE(game::gameProxy().arrUnitsQueue.empty());
}

}  // namespace
