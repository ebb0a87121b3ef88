/*
 * Drives a score counter by sending timer ticks through a game model and collects the scores it
 * reports as events. The fixture registers the model, make() builds a counter listening to it, and
 * ticks() returns what was reported during those ticks alone. A tick without a change adds nothing
 * to the list.
 */
#include "game/view/score_progress.h"

#include <gtest/gtest.h>

#include "game/core/events/game_events.h"
#include "game/data/game_proxy.h"
#include "platform/core/run.h"

namespace game {
namespace {

/// A counter on a game model of its own, ticked by hand.
class Counter : public testing::Test {
protected:
    // The model is registered here, before make() builds a counter, so that the ticks sent through
    // model_ reach it.
    Counter() { platform::facade().registerProxy(GameProxy::NAME, model_); }

    void make(int value) {
        counter_ = std::make_shared<ScoreProgress>(value);
        counter_->addEventListener(
            GameEvents::UPDATE_SCORE, counter_.get(), [this](const platform::Event& event) {
                reported_.push_back(
                    std::stoi(dynamic_cast<const GameEvents&>(event).Properties().GetString(
                        PropsIDs::SCORE)));
            });
    }

    /// What the counter reports over that many ticks.
    std::vector<int> ticks(int count) {
        reported_.clear();
        for (int tick = 0; tick < count; ++tick) {
            model_->dispatcher.dispatchEvent(GameEvents(GameEvents::GAME_TIMER_TICK));
        }
        return reported_;
    }

    const platform::Run run_;
    std::shared_ptr<GameProxy> model_ = std::make_shared<GameProxy>();
    std::shared_ptr<ScoreProgress> counter_;
    std::vector<int> reported_;
};

TEST_F(Counter, ANewCounterReportsItsValueOnceAndThenRests) {
    make(1500);
    EXPECT_EQ(ticks(5), std::vector<int>{1500});
}

TEST_F(Counter, ARollStepsByATenthOfItsAmountAndEndsOnTheTarget) {
    const struct {
        // The bounds follow from the amount. For 100 a step is 10 to 59, so the roll takes at
        // least 2 ticks (100 / 59, rounded up) and at most 10 (100 / 10).
        int amount;
        int fewestSteps, mostSteps, fewestTicks, mostTicks;
    } cases[] = {{100, 10, 59, 2, 10}, {-700, 70, 179, 4, 10}};
    for (const auto& [amount, fewestSteps, mostSteps, fewestTicks, mostTicks] : cases) {
        SCOPED_TRACE(amount);
        make(1500);
        ticks(1);
        counter_->addScoreToPanel(amount);
        const std::vector<int> shown = ticks(20);
        ASSERT_GE(shown.size(), fewestTicks);
        ASSERT_LE(shown.size(), mostTicks);
        EXPECT_EQ(shown.back(), 1500 + amount);
        int before = 1500;
        // The last step is left out, because it covers only what remains and may be shorter than a
        // tenth.
        for (std::size_t tick = 0; tick + 1 < shown.size(); ++tick) {
            EXPECT_GE(std::abs(shown[tick] - before), fewestSteps);
            EXPECT_LE(std::abs(shown[tick] - before), mostSteps);
            before = shown[tick];
        }
    }
}

TEST_F(Counter, ANewAmountStartsFromTheTargetOfTheRollUnderWay) {
    make(1500);
    ticks(1);
    counter_->addScoreToPanel(100);
    ticks(1);
    counter_->addScoreToPanel(50);
    const std::vector<int> shown = ticks(20);
    ASSERT_FALSE(shown.empty());
    // The second roll starts from 1600, the first one's target, and not from the value shown when
    // it was interrupted.
    EXPECT_GT(shown.front(), 1600);
    EXPECT_EQ(shown.back(), 1650);

    // Adding zero still reports the unchanged value once.
    counter_->addScoreToPanel(0);
    EXPECT_EQ(ticks(3), std::vector<int>{1650});
    counter_->setStaticMoney(300);
    EXPECT_EQ(ticks(3), std::vector<int>{300});
}

}  // namespace
}  // namespace game
