#pragma once

#include <cstdint>

#include "game/view/component.h"

namespace game {

/// A rolling counter. On each game tick it takes a random step towards its target and raises
/// UPDATE_SCORE with the value to show, until it has reported the target. It shows nothing itself.
class ScoreProgress final : public Component {
public:
    /// Reports `value` on the next tick.
    explicit ScoreProgress(int value);

    int totalScore() const { return totalScore_; }
    void setTotalScore(int target);

    /// Rolls by that amount, from the target of the roll before.
    void addScoreToPanel(int amount);
    /// Goes to the value without rolling.
    void setStaticMoney(int value);

private:
    void onTick();

    int totalScore_ = 0;
    /// Wider than the target, which its last step may overshoot.
    std::int64_t score_ = 0;
    bool rollsUpward_ = false;
    /// The last amount, which sets the pace.
    std::int64_t addCount_ = 0;
};

}  // namespace game
