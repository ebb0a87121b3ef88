#pragma once

#include <functional>
#include <string_view>

#include "pilot/pilot.h"
#include "platform/display/geometry.h"
#include "player/strategy.h"

namespace player {

/// What the player has done since it sat down.
struct Tally {
    /// Units of the queue, bought ones included.
    int placements = 0;
    int bonusesUsed = 0;
    int purchases = 0;
};

/// Plays the game in a pilot as a person would: by touch, one move at a time, waiting for the board
/// to come to rest. It closes the help and whatever the portal puts in its way.
///
/// When the game stops answering (a screen never comes, a move changes nothing) it throws.
///
///     Player player(pilot);
///     player.startCampaign();
///     while (!player.playLevel()) {
///         player.restartLevel();
///     }
class Player {
public:
    explicit Player(pilot::Pilot& pilot, Strategy strategy = playCarefully);

    /// From the start of the application, or from the main menu, to the first move.
    void startCampaign() { startGame("_AssetMissionsBtn"); }
    void startSurvival() { startGame("_AssetRelaxBtn"); }

    /// Makes one move and waits for what follows. Call it only while the level is not over.
    void makeMove();
    /// The result or the failure screen is up.
    static bool isLevelOver();
    /// Plays until the level is over, or has taken that many steps. True when it is won.
    bool playLevel(int mostSteps = kLongestGame);
    /// Places that many more units, and plays the level again each time it is over.
    void keepPlaying(int placements);

    /// From the result screen to the next level or, after the last, to the victory screen.
    void goOn();
    /// From the result or the failure screen; in a campaign also from the middle of a level.
    void restartLevel();
    /// Waits until the object is at rest and within reach, and taps it.
    void press(std::string_view name);

    const Tally& tally() const { return tally_; }

private:
    static constexpr int kLongestGame = 5000;

    void startGame(std::string_view button);
    void buy(Piece piece);
    void dragTo(platform::Point from, platform::Point to);
    void touch(std::string_view command, platform::Point point);
    void awaitTurn();
    void await(std::string_view what, const std::function<bool()>& condition);
    void dismissPortal();

    pilot::Pilot& pilot_;
    Strategy strategy_;
    Tally tally_;
};

}  // namespace player
