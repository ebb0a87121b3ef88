#pragma once

#include "pilot/pilot.h"
#include "player/player.h"

namespace bench {

/// Starts the application and passes the portal's first screen; returns with the main menu at rest.
/// Throws when that screen has no Play button.
void passToMainMenu(pilot::Pilot& pilot);

/// The application on the headless host, with someone to play it. Its stores live in memory only,
/// and begin as those of full_board/: a survival game with three tiles left.
class Session {
public:
    /// Returns with the main menu at rest.
    Session();

    /// Continues the saved game, and returns when the curtain has gone.
    void openFullBoard();
    /// Drops the front unit between two pairs, which merge in turn; returns when all is over.
    void setOffMerges();
    /// Plays at random, and begins again whenever the board is full. It ends on a fresh board, so
    /// that the memory in use after one call can be compared with that after another.
    void play(int placements);

    platform::HeadlessHost& host() { return pilot_.host(); }

private:
    /// What the pilot records is not the game's memory.
    void forgetEffects();

    pilot::Pilot pilot_;
    player::Player player_;
};

}  // namespace bench
