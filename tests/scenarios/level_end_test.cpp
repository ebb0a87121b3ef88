// What a level's end does to what the player has paid for.

#include <functional>

#include "game/core/game_area.h"
#include "game/data/game_proxy.h"
#include "scenarios/game_fixture.h"

using namespace platform;
using support::TestLevel;
using testing::Contains;
using testing::Not;

namespace {

/// Won by a tap on the first tile, which merges into the goal and pays 100.
const TestLevel kOneMoveLevel{.board = ". 1 1", .goal = '2', .goalCount = 1};
// The 5000 that a new campaign starts with, and the 100 that the merge pays.
constexpr int kMoneyAfterTheWin = 5100;
constexpr std::string_view kBoughtUnit = "UnitStaticGood2";
constexpr int kPrice = 900;
/// The money of a game that has bought two units and placed one of them.
constexpr int kPaidBack = 5000 - kPrice;
// Half of the 600 ms before an end screen opens, so the level is over but its screen is not yet
// up.
constexpr double kBeforeTheFailureScreenMs = 300;

class LevelEnd : public support::GameScenario {
protected:
    void startTwoLevels() {
        configure({kOneMoveLevel, kOneMoveLevel});
        startGame(kNewCampaign);
    }

    void winInOneTap() {
        tap(tile(0, 0));
        waitForTheWin();
    }

    // Waits for the model's outcome and not for the result screen, which leaves callers the time
    // between the two to act in.
    void waitForTheWin() {
        EXPECT_TRUE(waitUntil(
            [] { return game::GameArea::getInstance().outcome() == game::Outcome::Won; }));
    }

    /// The way a player reaches the shop beside an end screen, whose button does not cover it.
    void tryToBuy() {
        tap(centerOf(kShop));
        wait(kShopFadeMs);
        // After a win the shop may not open at all, so a missing ware is no failure here. Callers
        // must tell by money, queue or sound whether anything was bought.
        if (shows(kBoughtUnit)) {
            press(kBoughtUnit);
        }
        wait(kTurnMs);
    }

    static constexpr double kShopFadeMs = 100;
};

TEST_F(LevelEnd, NothingIsBoughtOnceTheLevelIsWon) {
    const struct {
        const char* name;
        std::function<void()> shop;
        std::string_view leaveBy;
    } cases[] = {
        {"a shop opened before the win",
         [this] {
             // The tap is not followed by a wait, as it is in `winInOneTap`, so the shop is tapped
             // while the merge is still under way.
             tap(tile(0, 0));
             tap(centerOf(kShop));
             waitForTheWin();
             press(kBoughtUnit);
         },
         kNext},
        {"in the 600 ms before the result screen",
         [this] {
             winInOneTap();
             tryToBuy();
         },
         kMenu},
        {"over the result screen, then Next",
         [this] {
             winInOneTap();
             waitUntilReady(kNext);
             tryToBuy();
         },
         kNext},
        {"over the result screen, then Menu",
         [this] {
             winInOneTap();
             waitUntilReady(kNext);
             tryToBuy();
         },
         kMenu},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        quit();
        startTwoLevels();
        test.shop();
        EXPECT_THAT(effectNames("sound"), Not(Contains("AssetSoundBuy")));
        waitUntilReady(test.leaveBy);
        choose(test.leaveBy);
        EXPECT_EQ(readStore(kCampaignStore)["money"].toInt(), kMoneyAfterTheWin);
        // Next leads straight into the second level, where a bought unit would show as a 2 in the
        // queue. After Menu no game is running, so the money is read by continuing the save.
        if (test.leaveBy == kNext) {
            EXPECT_EQ(number("money"), kMoneyAfterTheWin);
            EXPECT_EQ(queue(), "1111");
        } else {
            startGame(kContinueCampaign);
            EXPECT_EQ(number("money"), kMoneyAfterTheWin);
        }
    }
}

// Two units bought, one of them placed on the last free tile, which loses the game: the other is
// paid back however the game ends.
TEST_F(LevelEnd, AUnitBoughtAndNeverPlacedIsPaidBackWhenItsGameEnds) {
    // Buys two units, 5000 - 2 * 900 = 3200, and puts one on (1, 1), the last free tile of the
    // small board. The other must still be at the front of the queue. An ASSERT in here leaves
    // only the lambda, not the test.
    const auto loseWithABoughtUnitWaiting = [this] {
        tryToBuy();
        tryToBuy();
        ASSERT_EQ(number("money"), 5000 - 2 * kPrice);
        tap(tile(1, 1));
        wait(kBeforeTheFailureScreenMs);
        ASSERT_EQ(queue().front(), '2');
    };
    const auto continueTheGame = [this] {
        // The store is checked before the game starts again, since continuing could write it anew.
        EXPECT_EQ(readStore(kSurvivalStore)["money"].toInt(), kPaidBack);
        startGame(kContinueSurvival);
    };
    const struct {
        const char* name;
        std::function<void()> endAndGoOn;
    } cases[] = {
        {"the failure screen's Restart",
         [&] {
             choose(kRestart);
             EXPECT_EQ(readStore(kSurvivalStore)["money"].toInt(), kPaidBack);
         }},
        {"the failure screen's Menu",
         [&] {
             choose(kMenu);
             continueTheGame();
         }},
        {"left before the failure screen",
         [&] {
             choose(kPause);
             continueTheGame();
         }},
        {"killed before the failure screen",
         [&] {
             restart();
             continueTheGame();
             // The continued game comes back lost, to its failure screen, so it is restarted to
             // check the money of the next one too.
             choose(kRestart);
         }},
        {"killed once the failure screen is up",
         [&] {
             waitUntilReady(kRestart);
             restart();
             continueTheGame();
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        quit();
        plantSurvival("2 3 / 4");
        configure({{}}, 2);
        startGame(kContinueSurvival);
        loseWithABoughtUnitWaiting();
        // The wait depends on how the case is named: those that begin with "the failure screen"
        // need its buttons, while the others act before it opens or wait for themselves. Renaming
        // a case can change what it tests.
        if (std::string_view(test.name).starts_with("the failure screen")) {
            waitUntilReady(kRestart);
        }
        test.endAndGoOn();
        EXPECT_EQ(number("money"), kPaidBack);
        EXPECT_EQ(textOf("moneyTxt"), std::to_string(kPaidBack));
    }
}

TEST_F(LevelEnd, AUnitBoughtAndNeverPlacedBeforeAWinIsPaidBackWithTheLevel) {
    for (const std::string_view leaveBy : {kNext, kMenu}) {
        SCOPED_TRACE(leaveBy);
        quit();
        configure({{.board = ". 1 1", .goal = '2', .goalCount = 1}, kOneMoveLevel});
        startGame(kNewCampaign);
        tryToBuy();
        tryToBuy();
        // The front unit is a bought 2, which meets the goal by itself and does not merge with the
        // two 1s. Nothing is earned, then: 5000 - 1800 + 900 = 4100, without the 100 of a merge.
        tap(tile(0, 0));
        waitForTheWin();
        choose(leaveBy);
        EXPECT_EQ(readStore(kCampaignStore)["money"].toInt(), kPaidBack);
        if (leaveBy == kMenu) {
            startGame(kContinueCampaign);
        }
        EXPECT_EQ(number("money"), kPaidBack);
        EXPECT_EQ(textOf("moneyTxt"), std::to_string(kPaidBack));
    }
}

// The shop stays open beside the pause until the curtain is dark, but what it sold then would go
// into a level that the player has not seen, or into a game already left.
TEST_F(LevelEnd, NothingIsBoughtUnderTheCurtainOfALevelLeft) {
    // The inner lambda runs long after this call has returned, so it holds `button` by value.
    const auto pauseAnd = [this](std::string_view button) {
        return [this, button] {
            press(kPause);
            waitUntilReady(button);
            press(button);
        };
    };
    const auto campaignMoney = [this] { return readStore(kCampaignStore)["money"].toInt(); };
    const struct {
        const char* name;
        bool survival;
        std::function<void()> leave;
        // After Restart a game is running and tells its money; in the other cases the game has
        // been left, and only its save can tell.
        std::function<int()> moneyAfter;
    } cases[] = {
        {"the pause's Restart", false, pauseAnd(kRestart), [this] { return number("money"); }},
        {"the pause's Menu", false, pauseAnd(kMenu), campaignMoney},
        {"a survival game left", true, [this] { press(kPause); },
         [this] { return readStore(kSurvivalStore)["money"].toInt(); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        quit();
        if (test.survival) {
            plantSurvival("2 3");
            configure({{}}, 2);
            startGame(kContinueSurvival);
        } else {
            startTwoLevels();
        }
        const int money = number("money");
        tap(centerOf(kShop));
        wait(kShopFadeMs);
        test.leave();
        wait(kShopFadeMs);
        // Asserted, because the press proves something only while the ware can still be seen and
        // reached. The shop is opened before leaving for the same reason.
        ASSERT_TRUE(shows(kBoughtUnit));
        press(kBoughtUnit);
        wait(kCurtainMs);
        EXPECT_THAT(effectNames("sound"), Not(Contains("AssetSoundBuy")));
        EXPECT_EQ(test.moneyAfter(), money);
        EXPECT_THAT(queue(), Not(Contains('2')));
    }
}

// The counterpart to the tests above: the same `tryToBuy` does buy during play, putting the 2 at
// the front of the queue and taking 900 once. Without it, a helper that never reached the shop
// would let the refusals pass unnoticed.
TEST_F(LevelEnd, WhatIsBoughtDuringPlayIsDeliveredAndPaidOnce) {
    startTwoLevels();
    tryToBuy();
    EXPECT_EQ(queue(), "2111");
    EXPECT_EQ(number("money"), 5000 - kPrice);
    EXPECT_THAT(effectNames("sound"), Contains("AssetSoundBuy"));
}

}  // namespace
