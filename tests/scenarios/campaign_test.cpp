/*
 * Plays the game from end to end through a scripted player and checks the configuration that it
 * plays on. One test reads the parsed levels directly; the others drive the running game and read
 * it back through the pilot's state command. A lost level is started again up to kMostAttempts
 * times, so a test needs a level that can be won, not one lucky run. A Player is made for the game
 * that is running, so it has to come after the launch.
 */
#include <set>

#include "game/controller/random_drop.h"
#include "game/data/game_units_repository.h"
#include "game/data/vo/location_vo.h"
#include "game/ui/assets.h"
#include "player/player.h"
#include "scenarios/portal_scenario.h"

using namespace platform;

using game::GameUnitsRepository;
using player::Player;
using testing::MatchesRegex;

namespace {

constexpr int kLevels = 20;
/// Far more than any level needs, so that a change in the stream of random numbers breaks nothing.
constexpr int kMostAttempts = 30;
constexpr int kMedalSteps = 500;

class Campaign : public support::PortalScenario {
protected:
    Value state(std::string_view key) { return command("state")[key]; }

    // Gives up with false after kMostAttempts lost games, and by then the last one has been
    // restarted too.
    static bool winLevel(Player& player) {
        for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
            if (player.playLevel()) {
                return true;
            }
            player.restartLevel();
        }
        return false;
    }

    static bool surviveUntilTheMedal(Player& player) {
        for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
            // The result is ignored, since a game may end early or stop at the limit; the step
            // count read next tells which.
            player.playLevel(kMedalSteps);
            if (player::look().steps >= kMedalSteps) {
                return true;
            }
            player.restartLevel();
        }
        return false;
    }

    static std::set<std::string> drawnFrom(const game::LevelVO& level) {
        const game::Units field{
            GameUnitsRepository::getElementMcById(GameUnitsRepository::UNITSTATIC_GOOD_3)};
        std::set<std::string> drawn;
        // Going through every draw from 0 to kDrawRange - 1 gives the exact set of units and not a
        // sample, so the check needs no seed.
        for (int draw = 0; draw < game::kDrawRange; ++draw) {
            const auto candidates = game::dropCandidates(level.chanceDrops, draw, field);
            drawn.insert(candidates.begin(), candidates.end());
        }
        return drawn;
    }
};

// The game passes over a slip in the configuration without a word.
TEST_F(Campaign, EveryLevelIsWellFormed) {
    bootToMainMenu();
    const game::LocationVO config(game::Assets::getGameConfigXML());
    ASSERT_EQ(config.maxLevel(), kLevels);
    for (int number = 1; number <= kLevels; ++number) {
        SCOPED_TRACE(game::levelId(number));
        const game::LevelVO& level = config.arrLevels().at(game::levelId(number));
        // The goal marker shows one condition, and has no place for the first good grade.
        ASSERT_EQ(level.winConditions.size(), 1);
        const game::WinCondition& goal = level.winConditions.front();
        EXPECT_THAT(goal.uid, MatchesRegex(level.winType == "angry" ? "UnitStaticAngry[1-5]"
                                                                    : "UnitStaticGood[2-7]"));
        const auto boardUnit = MatchesRegex("Unit(StaticGood[1-7]|StaticAngry[1-5]|Dynamic)");
        std::set<std::string> taken;
        for (const auto& [uid, tid] : level.startUnits) {
            EXPECT_THAT(uid, boardUnit);
            EXPECT_NE(uid, goal.uid) << "the marker counts it only after the first move";
            EXPECT_THAT(tid, MatchesRegex("[0-5]_[0-5]_tile"));
            EXPECT_TRUE(taken.insert(tid).second) << tid;
        }
        const auto drawn = drawnFrom(level);
        // An entry that no draw reaches, or a unit listed twice, makes the set smaller than the
        // list.
        EXPECT_EQ(drawn.size(), level.chanceDrops.size());
        EXPECT_THAT(drawn, testing::Each(boardUnit));
    }
}

TEST_F(Campaign, IsWonFromAFreshStoreAndOpensSurvivalWithItsMedal) {
    launch({"--seed", "1"});
    {
        // The block ends this player's life before the second start below, which gets a Player of
        // its own.
        Player player(running());
        player.startCampaign();
        for (int number = 1; number <= kLevels; ++number) {
            // Shows that goOn() really opened the next level, before that level is played.
            ASSERT_EQ(state("level").text(), game::levelId(number));
            ASSERT_TRUE(winLevel(player)) << game::levelId(number);
            player.goOn();
        }
        EXPECT_GT(player.tally().bonusesUsed, 0);
        EXPECT_GT(player.tally().purchases, 0);
        EXPECT_EQ(state("screens").toText(), "GameForm,VictoryForm");
        player.press("_AssetNextBtn");
        bootToMainMenu();
    }

    // Medals need a portal.
    startAsGuest({"--seed", "1"});
    Player player(running());
    player.startSurvival();
    ASSERT_EQ(state("mode").text(), "game_survival");
    ASSERT_TRUE(surviveUntilTheMedal(player));
    EXPECT_TRUE(waitUntil([&] { return showsText("Endless Life"); }));
}

TEST_F(Campaign, APlayerGoesOnAfterLostGamesAndThePortalsDialogs) {
    constexpr int kPlacementsOfSeveralGames = 250;
    // The finished campaign is planted before the launch, so that survival can be started without
    // playing the levels first.
    writeStore("OstrevaneSaveCompany", R"({"companyCompleted":true})");
    launchWithPortal();
    Player player(running(), player::playingAtRandom(1));
    player.startSurvival();
    player.keepPlaying(kPlacementsOfSeveralGames);
    // One long game would bring the steps close to the placements; a lower count is the sign that
    // a new game began in between.
    EXPECT_LT(state("steps").toInt(), kPlacementsOfSeveralGames);
}

}  // namespace
