/*
 * Plays games from the command line and prints a line for each attempt. The options choose a
 * strategy and a starting point, which is written into the game's configuration before the game
 * starts. After that, a campaign moves on with each win, while a single level or survival is
 * repeated a set number of times. The exit code is 0 when the games ran to their end, won or lost,
 * 1 for an error and 2 for bad usage.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "game/ui/assets.h"
#include "player/player.h"

using player::Player;

namespace {

constexpr int kBadUsage = 2;
/// A campaign ends at a level that has been lost this often.
constexpr int kMostAttempts = 30;

struct Options {
    std::string game;
    std::string style = "careful";
    int level = 1;
    int attempts = 1;
    std::uint64_t seed = 1;
};

// Any style other than the two named here plays carefully; the check in describeOptions() lets no
// unknown one through. Only the random strategy is given the seed directly.
player::Strategy strategyOf(const Options& options) {
    if (options.style == "random") {
        return player::playingAtRandom(options.seed);
    }
    return options.style == "frugal" ? player::playFrugally : player::playCarefully;
}

void startCampaignAt(Player& player, int level) {
    const platform::Xml config = game::Assets::getGameConfigXML();
    // Has to be in place before startCampaign(), so that the campaign opens at this level.
    config.root().child("defaultLvl").attribute("id") = game::levelId(level).c_str();
    game::Assets::replaceGameConfig(config);
    player.startCampaign();
}

void startSurvival(Player& player) {
    const platform::Xml config = game::Assets::getGameConfigXML();
    // Makes the configuration allow survival always, so no progress in the campaign is needed
    // first.
    config.root().child("survivalAlways").attribute("value") = true;
    game::Assets::replaceGameConfig(config);
    player.startSurvival();
}

bool playAndReport(Player& player, const Options& options) {
    // The tally runs on over all attempts, so the counts from before are subtracted afterwards.
    // With 5 purchases before and 7 after, the line says 2. The money is read now because playing
    // changes it.
    const player::Tally before = player.tally();
    const int money = game::global().money;
    const bool won = player.playLevel();
    const int level = game::levelNumber(game::location().currentLevelId());
    // The :d prints the bool as 1 or 0 instead of true or false.
    fmt::print("{} {} {} {:d} {} {} {} {}\n", options.style,
               game::gameProxy().isSurvival() ? "survival" : std::to_string(level),
               game::global().steps, won, money, player.tally().purchases - before.purchases,
               player.tally().bonusesUsed - before.bonusesUsed, options.seed);
    // Lets a reader at the other end of a pipe see each line at once, and keeps the finished ones
    // if a later game breaks off.
    std::fflush(stdout);
    return won;
}

void playCampaign(Player& player, const Options& options) {
    for (int level = options.level; level <= game::location().maxLevel(); ++level) {
        // The condition plays the level, so the body runs only after a loss. The 30th loss on one
        // level ends the whole campaign without another restart; a win leaves the loop and goes on
        // to the next level.
        for (int attempt = 1; !playAndReport(player, options); ++attempt) {
            if (attempt == kMostAttempts) {
                return;
            }
            player.restartLevel();
        }
        player.goOn();
    }
}

// Wins and losses are treated alike: the level starts afresh after each. With 0 attempts nothing
// is played.
void playRepeatedly(Player& player, const Options& options) {
    for (int attempt = 0; attempt < options.attempts; ++attempt) {
        playAndReport(player, options);
        player.restartLevel();
    }
}

void play(const Options& options) {
    // Declared before the player, which uses it, and so destroyed after it.
    pilot::Pilot session({.seed = options.seed});
    Player player(session, strategyOf(options));
    if (options.game == "survival") {
        startSurvival(player);
    } else {
        // A campaign and a single level start the same way; they differ only in what follows a win
        // or a loss.
        startCampaignAt(player, options.level);
    }
    if (options.game == "campaign") {
        playCampaign(player, options);
    } else {
        playRepeatedly(player, options);
    }
}

void describeOptions(CLI::App& program, Options& options) {
    program.add_option("game", options.game, "The campaign to its end, one level, or survival")
        ->required()
        ->check(CLI::IsMember({"campaign", "level", "survival"}));
    program.add_option("--style", options.style, "A frugal player uses no bonus and no shop")
        ->check(CLI::IsMember({"careful", "frugal", "random"}));
    program.add_option("--level", options.level, "The level to start at")
        ->check(CLI::PositiveNumber);
    program.add_option("--attempts", options.attempts, "How often one level or survival is played");
    program.add_option("--seed", options.seed, "The same seed plays the same games");
}

int run(int argc, char** argv) {
    Options options;
    CLI::App program(
        "Plays Ostrevane without a window, and writes a line for each attempt at a level:\n"
        "style, level, steps, 1 for a win, money at the start, purchases, bonuses used, seed.");
    describeOptions(program, options);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0, which is passed
        // on. Real mistakes all become 2, whatever code the library has for them.
        return program.exit(error) == 0 ? 0 : kBadUsage;
    }
    try {
        play(options);
    } catch (const std::runtime_error& error) {
        // The seed is named so that the failing game can be played again.
        std::cerr << "ostrevane-player: seed " << options.seed << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Catches what run() lets through, such as exceptions that are not runtime errors, so that
    // these too end with a message and code 1.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "ostrevane-player: " << error.what() << '\n';
        return 1;
    }
}
