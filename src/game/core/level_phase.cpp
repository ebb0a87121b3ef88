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

LevelPhase showEnd(LevelPhase phase) {
    switch (phase) {
        case Playing:
            return Paused;
        case Won:
            return WonShown;
        case Lost:
            return LostShown;
        default:
            return phase;
    }
}

LevelPhase leaveEnd(LevelPhase phase) {
    switch (phase) {
        case Paused:
            return Playing;
        case WonShown:
            return Won;
        default:
            return phase;
    }
}

}  // namespace

LevelPhase nextPhase(LevelPhase phase, LevelEvent event) {
    switch (event) {
        case LevelEvent::LevelSetUp:
            return settle(phase, Outcome::Open);
        case LevelEvent::GoalMet:
            // Not while a screen of the end is up, nor before the first level.
            return outcomeOf(phase) != Outcome::Won && !showsEnd(phase) && phase != Idle
                       ? settle(phase, Outcome::Won)
                       : phase;
        case LevelEvent::BoardFull:
            return phase == Playing || phase == Leaving ? settle(phase, Outcome::Lost) : phase;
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

bool showsEnd(LevelPhase phase) {
    return phase == Paused || phase == WonShown || phase == LostShown;
}

bool takesMoves(LevelPhase phase) {
    return phase != Idle && !showsEnd(phase) && !isLeft(phase);
}

bool isLeft(LevelPhase phase) {
    return phase == Leaving || phase == LeftWon || phase == LeftLost;
}

bool isLossReported(LevelPhase phase) {
    return phase == LostShown || phase == LeftLost;
}

}  // namespace game
