#include "game/core/level_phase.h"

namespace game {

namespace {

using enum LevelPhase;

LevelPhase settle(LevelPhase phase, Outcome outcome) {
    const bool left = isLeft(phase);
    switch (outcome) {
        case Outcome::Won:
            return left ? LeftWon : Won;
        case Outcome::Lost:
            return left ? LeftLost : Lost;
        case Outcome::Open:
            break;
    }
    return left ? Leaving : Playing;
}

/// A win is settled while the level is played, over a loss whose screen is due or up, behind the
/// pause, and after the game was left; but not twice, not behind the result screen, and not before
/// the first level. Behind a failure screen only a tapped unit asks, as it lands whatever is up;
/// what else lands there takes its tile and nothing more.
bool admitsWin(LevelPhase phase) {
    switch (phase) {
        case Playing:
        case Paused:
        case Lost:
        case LostShown:
        case Leaving:
        case LeftLost:
            return true;
        default:
            return false;
    }
}

LevelPhase showEnd(LevelPhase phase) {
    switch (phase) {
        case Won:
            return WonShown;
        case Lost:
            return LostShown;
        default:
            return phase;
    }
}

/// Next and Restart take the result screen down before they set the level up; Menu leaves it up.
/// A won level that shows no end screen is a level played on: the next one is numbered one ahead
/// of it, and the victory screen's way out saves the last level's board and steps rather than its
/// start, which is what a save made under an end screen records.
LevelPhase leaveEnd(LevelPhase phase) {
    return phase == WonShown ? Won : phase;
}

}  // namespace

LevelPhase nextPhase(LevelPhase phase, LevelEvent event) {
    switch (event) {
        case LevelEvent::LevelSetUp:
            return settle(phase, Outcome::Open);
        case LevelEvent::GoalMet:
            return admitsWin(phase) ? settle(phase, Outcome::Won) : phase;
        case LevelEvent::BoardFull:
            return phase == Playing || phase == Leaving ? settle(phase, Outcome::Lost) : phase;
        case LevelEvent::PauseAsked:
            return phase == Playing ? Paused : phase;
        case LevelEvent::EndScreenUp:
            return showEnd(phase);
        case LevelEvent::EndScreenLeft:
            return leaveEnd(phase);
        case LevelEvent::GameLeft:
            return settle(Leaving, outcomeOf(phase));
        case LevelEvent::GameCleared:
            return Idle;
    }
    return phase;
}

Outcome outcomeOf(LevelPhase phase) {
    switch (phase) {
        case Won:
        case WonShown:
        case LeftWon:
            return Outcome::Won;
        case Lost:
        case LostShown:
        case LeftLost:
            return Outcome::Lost;
        default:
            return Outcome::Open;
    }
}

bool showsFailure(LevelPhase phase) {
    return phase == Paused || phase == LostShown;
}

bool showsEnd(LevelPhase phase) {
    return phase == Paused || phase == WonShown || phase == LostShown;
}

bool takesMoves(LevelPhase phase) {
    return phase != Idle && !showsEnd(phase) && !isLeft(phase);
}

bool opensOnPause(LevelPhase phase) {
    return phase == Playing || phase == Lost;
}

bool isLeft(LevelPhase phase) {
    return phase == Leaving || phase == LeftWon || phase == LeftLost;
}

bool isLossReported(LevelPhase phase) {
    return phase == LostShown || phase == LeftLost;
}

}  // namespace game
