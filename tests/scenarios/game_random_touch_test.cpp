/*
 * Plays seeded random gestures on small boards and checks after each one that the game is still in
 * a state a player can go on from. One number per run sets the field's side, the mode, the game's
 * own seed and the gestures. A run stops at the first broken check, and then in any case has to
 * find its way back to the main menu.
 */
#include <cstdlib>

#include "game/controller/units_manager.h"
#include "game/data/forms_proxy.h"
#include "game/data/global.h"
#include "pilot/sighting.h"
#include "platform/core/random.h"
#include "platform/display/button.h"
#include "platform/display/input/input.h"
#include "scenarios/game_fixture.h"

using namespace platform;

namespace {

/// A player who never thinks and never waits. OSTREVANE_RANDOM_GESTURES makes the run longer.
class RandomTouches : public support::GameScenario, public testing::WithParamInterface<int> {
protected:
    // Text that is not a number gives 0, and so a run without gestures.
    static int gestureCount() {
        const char* asked = std::getenv("OSTREVANE_RANDOM_GESTURES");
        return asked ? std::atoi(asked) : 3000;
    }

    /// Small boards fill up, and so reach the end screens, sooner.
    int side() const { return 3 + GetParam() % 4; }

    void gesture() {
        // The limits add up: of 100 gestures about 30 are taps on tiles, 25 drags from the queue,
        // 10 drags from the two upper points, 15 button presses, 4 taps anywhere, 4 disturbed
        // drags and 12 waits.
        const int choice = random_.below(100);
        if (choice < 30) {
            tap(anyTile());
        } else if (choice < 55) {
            carry(frontOfQueue() + Point{-random_.next() * 30, 0}, nearAnyTile());
        } else if (choice < 65) {
            carry({69.0 + 114 * random_.below(2), 134}, nearAnyTile());
        } else if (choice < 80) {
            pressAnyButton();
        } else if (choice < 84) {
            tap(anywhere());
        } else if (choice < 88) {
            interruptADrag();
        } else {
            wait(random_.next() * 600);
        }
    }

    /// Leaves whatever is open, as a player would.
    void findTheMainMenu() {
        // Has an effect each time it is asked: it presses the first button in the list that can be
        // reached, one per call, and waitUntil repeats it. Pause comes last, as it may only open
        // the screen that holds the Menu button.
        const auto atTheMenu = [&] {
            for (const std::string_view button :
                 {kMenu, kNext, kShopClose, kSettingsClose, kPause}) {
                if (reachable(button)) {
                    press(button);
                    break;
                }
            }
            return screens() == "MainMenu";
        };
        EXPECT_TRUE(waitUntil(atTheMenu)) << screens();
    }

    void expectSoundState() {
        expectOneUnitPerTile();
        using game::Forms;
        const bool result = game::FormsProxy::openForm(Forms::LevelResultForm) != nullptr;
        const bool failure = game::FormsProxy::openForm(Forms::LevelFailForm) != nullptr;
        EXPECT_FALSE(result && failure);
        // A finished level with neither end screen up would leave the player nothing to go on
        // with.
        EXPECT_TRUE(result || failure || !game::global().isLevelFinish) << "the board is dead";
        if (game::FormsProxy::openForm(Forms::GameForm)) {
            // The queue is refilled as units are taken, so four is right after any gesture.
            EXPECT_EQ(game::UnitsManager::getInstance().arrUnitsInBoard().size(), 4U);
        }
    }

private:
    static constexpr std::string_view kShopClose = "_AssetCloseBtn";
    static constexpr std::string_view kSettingsClose = "closeBtn";

    static bool reachable(std::string_view name) {
        const auto seen = pilot::findOnScreen(name);
        return seen && seen->reachable();
    }

    Point anywhere() { return {random_.next() * 768, random_.next() * 1024}; }
    Point anyTile() { return tile(random_.below(side()), random_.below(side())); }
    Point nearAnyTile() {
        // Up to 70 to either side, so a drop can miss its tile or the whole field.
        return anyTile() + Point{random_.next() * 140 - 70, random_.next() * 140 - 70};
    }

    void pressAnyButton() {
        std::vector<Point> buttons;
        for (const auto& seen : pilot::visibleObjects()) {
            // The play screen's own buttons are spared, or the board would hardly be played.
            const bool wanted =
                !seen.object->name.starts_with("_AssetGame") || random_.below(16) == 0;
            if (dynamic_cast<Button*>(seen.object) && wanted && seen.reachable()) {
                // Keeps points, not objects, because a tap may take the button away.
                buttons.push_back(seen.area().center());
            }
        }
        if (!buttons.empty()) {
            const Point button = buttons[random_.below(static_cast<int>(buttons.size()))];
            // below(4) / 3 is 1 for a 3 and otherwise 0, so one press in four is doubled, and the
            // second tap hits whatever lies there by then.
            for (int presses = 1 + random_.below(4) / 3; presses > 0; --presses) {
                tap(button);
            }
        }
    }

    void interruptADrag() {
        pickUp(frontOfQueue());
        const Point second = anywhere();
        // A second finger, pointer 1, comes down while the first still holds the unit.
        input().pointerDown(second, 1);
        if (random_.below(2) == 0) {
            input().pointerUp(second, 1);
        }
        wait(random_.next() * 900);
        dropAt(nearAnyTile());
        // Sent even if that finger was lifted before, so that no pointer stays down after the
        // gesture.
        input().pointerUp(second, 1);
    }

    // The same parameter repeats the same choices.
    Random random_{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomTouches, NeverBreakTheBoardOrLoseTheWayBack) {
    configure({{"1 1 / D", "112D", '2', 2, true, 1},
               {"D . a / . D", "1aDPT", 'b', 1},
               {"", "12aD", '3', 1}},
              side(), {"--seed", std::to_string(GetParam()), "--platform", "android"});
    startGame(GetParam() % 2 == 0 ? kNewCampaign : kNewSurvival);
    for (int count = 0; count < gestureCount() && !HasFailure(); ++count) {
        gesture();
        expectSoundState();
    }
    findTheMainMenu();
}

// Parameters 0 to 3 give sides of 3 to 6; 0 and 2 play the campaign, 1 and 3 survival.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouches, testing::Range(0, 4));

}  // namespace
