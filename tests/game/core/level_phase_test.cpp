/*
 * Replays lists of events through nextPhase, starting from Idle, and compares the phase each list
 * ends in. The function takes the present phase and one event and returns the next phase, so a
 * whole level can be followed without a game running.
 */
#include "game/core/level_phase.h"

#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

using enum LevelPhase;
using enum LevelEvent;

// Only the last phase is compared, so a rule about a phase on the way needs a journey that stops
// there.
struct Journey {
    const char* name;
    std::vector<LevelEvent> events;
    LevelPhase end;
};

// A win outranks a loss and a pause, but a loss replaces neither a win nor a pause. An event that
// does not fit leaves the phase alone, as GoalMet does in Idle. For example, LevelSetUp gives
// Playing, GoalMet Won, EndScreenUp WonShown and GameLeft LeftWon. If LevelSetUp comes before
// GameLeft, the old win is forgotten and the end is Leaving.
const Journey kJourneys[] = {
    {"a level is set up", {LevelSetUp}, Playing},
    {"nothing is settled before the first level", {GoalMet, BoardFull, EndScreenUp}, Idle},
    {"a level is won once", {LevelSetUp, GoalMet, GoalMet, BoardFull}, Won},
    {"a win replaces a loss whose screen has not opened", {LevelSetUp, BoardFull, GoalMet}, Won},
    {"a loss does not replace a win", {LevelSetUp, GoalMet, BoardFull}, Won},
    {"the failure screen as a pause", {LevelSetUp, PauseAsked, EndScreenUp}, Paused},
    {"no pause before the first level", {PauseAsked}, Idle},
    {"no pause over a win", {LevelSetUp, GoalMet, PauseAsked}, Won},
    {"the pause over a loss is its failure screen",
     {LevelSetUp, BoardFull, PauseAsked, EndScreenUp},
     LostShown},
    {"no loss is settled behind a pause", {LevelSetUp, PauseAsked, BoardFull}, Paused},
    {"a win that lands behind the pause ends it", {LevelSetUp, PauseAsked, GoalMet}, Won},
    {"only the result screen is gone on from", {LevelSetUp, PauseAsked, EndScreenLeft}, Paused},
    {"a win that lands behind a failure screen ends it",
     {LevelSetUp, BoardFull, EndScreenUp, GoalMet},
     Won},
    {"a win behind a failure screen is shown as any",
     {LevelSetUp, BoardFull, EndScreenUp, GoalMet, EndScreenUp},
     WonShown},
    {"no loss is settled again behind a failure screen",
     {LevelSetUp, BoardFull, EndScreenUp, BoardFull},
     LostShown},
    {"nothing is settled behind the result screen",
     {LevelSetUp, GoalMet, EndScreenUp, GoalMet, BoardFull},
     WonShown},
    {"going on from the result screen", {LevelSetUp, GoalMet, EndScreenUp, EndScreenLeft}, Won},
    {"the next level", {LevelSetUp, GoalMet, EndScreenUp, LevelSetUp}, Playing},
    {"left while it is played", {LevelSetUp, GameLeft}, Leaving},
    {"left from a pause", {LevelSetUp, PauseAsked, GameLeft}, Leaving},
    {"left after a win", {LevelSetUp, GoalMet, EndScreenUp, GameLeft}, LeftWon},
    {"left before the failure screen", {LevelSetUp, BoardFull, GameLeft}, LeftLost},
    {"lost after it was left", {LevelSetUp, GameLeft, BoardFull}, LeftLost},
    {"won after it was left", {LevelSetUp, GameLeft, GoalMet}, LeftWon},
    {"a screen built after the game was left", {LevelSetUp, GameLeft, EndScreenUp}, Leaving},
    {"set up and left at once", {LevelSetUp, GoalMet, EndScreenUp, LevelSetUp, GameLeft}, Leaving},
    {"cleared", {LevelSetUp, BoardFull, GameLeft, GameCleared}, Idle},
};

TEST(LevelPhase, MovesOnByTheRulesOfTheLevelsEnd) {
    for (const Journey& journey : kJourneys) {
        LevelPhase phase = Idle;
        for (const LevelEvent event : journey.events) {
            // Each result is the input of the next step, so the order of the events decides the
            // end.
            phase = nextPhase(phase, event);
        }
        EXPECT_EQ(phase, journey.end) << journey.name;
    }
}

}  // namespace
}  // namespace game
