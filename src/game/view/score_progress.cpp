/*
 * Drives the counter from the game's timer: setting a target subscribes onTick, and the tick that
 * reaches the target unsubscribes it, so a counter at rest does no work.
 */
#include "game/view/score_progress.h"

#include <cstdlib>

#include "game/core/events/game_events.h"
#include "game/data/game_proxy.h"
#include "game/utils/game_utils.h"

using namespace platform;

namespace game {

namespace {

/// A roll takes this many ticks at most.
constexpr int kMostTicks = 10;
/// Keeps small amounts from crawling.
constexpr int kExtraSpread = 40;

}  // namespace

ScoreProgress::ScoreProgress(int value) {
    setStaticMoney(value);
}

void ScoreProgress::setTotalScore(int target) {
    // Compared before the target is overwritten, as the direction comes from the old target.
    rollsUpward_ = totalScore_ < target;
    totalScore_ = target;
    gameProxy().dispatcher.addEventListener(GameEvents::GAME_TIMER_TICK, this,
                                            &ScoreProgress::onTick);
}

void ScoreProgress::addScoreToPanel(int amount) {
    score_ = totalScore_;
    addCount_ = amount;
    setTotalScore(GameUtils::add(totalScore_, amount));
}

void ScoreProgress::setStaticMoney(int value) {
    // With score_ already at the target, the first step in either direction reaches or passes it,
    // and onTick reports exactly `value`.
    score_ = value;
    setTotalScore(value);
}

void ScoreProgress::onTick() {
    // An amount of 500 gives a pace of 50, so ten ticks suffice even when the random part, drawn
    // below 90, is 0. A negative amount rolls at the same pace.
    const auto pace = static_cast<int>(std::abs(addCount_) / kMostTicks);
    const int increment = pace + chance().below(pace + kExtraSpread);
    score_ += rollsUpward_ ? increment : -increment;
    // A step that overshoots is cut back to the target, so the last value reported is exact.
    if (rollsUpward_ ? score_ >= totalScore_ : score_ <= totalScore_) {
        score_ = totalScore_;
        gameProxy().dispatcher.removeEventListener(GameEvents::GAME_TIMER_TICK, this,
                                                   &ScoreProgress::onTick);
    }
    dispatchEvent(
        GameEvents(GameEvents::UPDATE_SCORE,
                   std::make_shared<PropertySet>(List{PropsIDs::SCORE, std::to_string(score_)})));
}

}  // namespace game
