#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "support/scenario.h"

namespace support {

/// One level of a configuration made for a test.
///
/// Units are written as single characters: "1" to "7" the good grades, "a" to "e" the angry ones,
/// "D" the dynamic unit, "P" the poison and "T" the tablet. A board is its rows, joined by " / ",
/// with "." for a free tile; free tiles at the end of a row or of the board are left out.
struct TestLevel {
    std::string board;
    /// What the queue draws. By default the level cannot be won.
    std::string drops = "1";
    char goal = 'e';
    int goalCount = 9;
    bool bonuses = true;
    int help = 0;
};

/// Plays the game by touch alone, on levels of the test's own.
class GameScenario : public Scenario {
protected:
    static constexpr std::string_view kCampaignStore = "OstrevaneSaveCompany";
    static constexpr std::string_view kSurvivalStore = "OstrevaneSaveSurvival";

    static constexpr std::string_view kPlay = "_AssetMainMenuPlayBtn";
    static constexpr std::string_view kNewCampaign = "_AssetMissionsBtn";
    static constexpr std::string_view kContinueCampaign = "_AssetContinueMissionsBtn";
    static constexpr std::string_view kNewSurvival = "_AssetRelaxBtn";
    static constexpr std::string_view kContinueSurvival = "_AssetContinueRelaxBtn";
    static constexpr std::string_view kPause = "_AssetGamePauseBtn";
    static constexpr std::string_view kShop = "_AssetGameShopBtn";
    static constexpr std::string_view kHelp = "_AssetGameHelpBtn";
    static constexpr std::string_view kNext = "_AssetNextBtn";
    static constexpr std::string_view kRestart = "_AssetRestartBtn";
    static constexpr std::string_view kMenu = "_AssetMenutBtn";

    static constexpr double kCurtainMs = 1300;
    /// Long enough for a placement and one merge to come to rest.
    static constexpr double kTurnMs = 600;

    /// Launches with these levels, 5000 money, two charges of each bonus, and survival open.
    void configure(const std::vector<TestLevel>& levels, int fieldSide = 6,
                   std::vector<std::string> options = {});
    /// From wherever the program is on its way to the main menu, into a game of that button's mode.
    void startGame(std::string_view modeButton);
    /// A new campaign of this one level.
    void play(const TestLevel& level, int fieldSide = 6);
    /// Presses a button that brings the curtain, and waits until that has gone.
    void choose(std::string_view button);
    /// Writes a survival save of 7 steps, 900 score and 5000 money, with one charge of each bonus.
    void plantSurvival(std::string_view board, int steps = 7);

    static platform::Point tile(int row, int column);
    static platform::Point frontOfQueue();
    platform::Point panelOf(char bonus);
    /// Taps a tile and lets the turn come to rest.
    void place(int row, int column);
    /// Begins a drag at the centre of a unit; `dropAt` then lets its centre go at a point.
    void pickUp(platform::Point unit);
    void dropAt(platform::Point point);
    void carry(platform::Point unit, platform::Point to);

    platform::Value state(std::string_view key) { return command("state")[key]; }
    int number(std::string_view key) { return state(key).toInt(); }
    std::string screens() { return state("screens").toText(); }
    std::string board();
    std::string storedBoard(std::string_view store) const;
    /// Front first.
    std::string queue();
    int charges(char bonus);
    bool isEnabled(std::string_view button);
};

}  // namespace support
