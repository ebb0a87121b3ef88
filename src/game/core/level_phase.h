#pragma once

namespace game {

/// Where a game stands with its level. The game area keeps one and moves it on by `LevelEvent`s;
/// every flag of the level's end is a question asked of it.
enum class LevelPhase {
    /// No level of a game is set up: the main menu, or a game on its way to its first level.
    Idle,
    Playing,
    /// The failure screen, opened as a pause, is up over a level that has no outcome: nothing is
    /// settled behind it, and either of its buttons sets the level up again or leaves the game.
    Paused,
    // Won and Lost are settled 600 ms before the screen of the outcome opens; meanwhile a win may
    // still replace a loss, never the other way round.
    Won,
    Lost,
    /// The screen of the outcome is up.
    WonShown,
    LostShown,
    /// The game has been left, with its level open, won or lost, until its curtain has gone.
    Leaving,
    LeftWon,
    LeftLost,
};

enum class LevelEvent {
    /// A level of the game has been set up, also the same one again.
    LevelSetUp,
    /// The unit just set meets the level's goal.
    GoalMet,
    /// The board is full and nothing merges.
    BoardFull,
    /// A result or failure screen has been built.
    EndScreenUp,
    /// The result screen goes on to the next level, or plays this one again.
    EndScreenLeft,
    GameLeft,
    /// The left game's board is gone.
    GameCleared,
};

/// How the level has ended.
enum class Outcome { Open, Won, Lost };

/// The phase that follows; the same one where the event changes nothing. A level is won once and
/// lost once; a win replaces a loss whose screen has not opened; nothing is settled while a screen
/// of the end is up.
LevelPhase nextPhase(LevelPhase phase, LevelEvent event);

Outcome outcomeOf(LevelPhase phase);
/// A result or failure screen is up, so the board stands still.
bool showsEnd(LevelPhase phase);
/// The player may take and place units: a level is played, with no screen of the end up.
bool takesMoves(LevelPhase phase);
bool isLeft(LevelPhase phase);
/// A lost game's score has gone out, or would have in a campaign, which sends none: its screen has
/// opened or the game has been left.
bool isLossReported(LevelPhase phase);

}  // namespace game
