#pragma once

namespace game {

/// Where a game stands with its level. The game area keeps one and moves it on by `LevelEvent`s;
/// every flag of the level's end is a question asked of it.
enum class LevelPhase {
    /// No level of a game is set up: the main menu, or a game on its way to its first level.
    Idle,
    Playing,
    /// The failure screen, opened as a pause, is up over a level that has no outcome. Either of its
    /// buttons sets the level up again or leaves the game, so only a win, which a tapped unit may
    /// bring as it lands, is settled behind it: the pause then gives way to the result screen.
    Paused,
    // Won and Lost are settled 600 ms before the screen of the outcome opens; meanwhile a win may
    // still replace a loss, never the other way round.
    Won,
    Lost,
    /// The result screen is up.
    WonShown,
    /// The failure screen of a loss is up. A tapped unit that lands behind it may still win, as
    /// behind the pause: the failure screen then gives way to the result screen.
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
    /// The player asks for the campaign's pause.
    PauseAsked,
    /// The screen of the level's outcome has been built.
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
/// lost once; a win replaces a loss, before its failure screen opens or behind it; nothing is
/// settled behind the result screen, and behind a failure screen, the pause's or a loss's, only a
/// win. The game area asks for no win in survival, so a survival loss, whose score goes out as its
/// screen opens, stands.
LevelPhase nextPhase(LevelPhase phase, LevelEvent event);

Outcome outcomeOf(LevelPhase phase);
/// The failure screen is up, as the pause or as the loss's screen: a win may end it.
bool showsFailure(LevelPhase phase);
/// A result or failure screen is up, the pause's included, so the board stands still.
bool showsEnd(LevelPhase phase);
/// The player may take and place units: a level is played, with no screen of the end up.
bool takesMoves(LevelPhase phase);
/// Whether the pause button opens the failure screen: as the pause over a level being played, and
/// early over a loss that waits for it. Never over a win, which would be lost behind it.
bool opensOnPause(LevelPhase phase);
bool isLeft(LevelPhase phase);
/// A lost game's score has gone out, or would have in a campaign, which sends none: its screen has
/// opened or the game has been left. Only a campaign's loss, which sent nothing, gives way to a win
/// after that.
bool isLossReported(LevelPhase phase);

}  // namespace game
