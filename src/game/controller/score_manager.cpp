#include "game/controller/score_manager.h"

#include "game/controller/levels_manager.h"
#include "game/controller/merge_search.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "game/ui/assets.h"
#include "game/utils/xml_reading.h"
#include "game/view/game_form.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"

using namespace platform;

namespace game {

namespace {

/// An extra payment is at most `most` per cent of the unit's pay, and up to `spread` less.
struct Share {
    double most;
    double spread;
};
constexpr Share kExtraScore{42, 18};
constexpr Share kExtraMoney{21, 9};
constexpr double kPerCent = 100;

constexpr double kExtraIntervalMs = 180;
/// The text of each extra payment lies one step further from the unit than the one before.
constexpr Point kExtraTextOffset{10, 10};
constexpr Point kExtraTextStep{-2, 15};

// A level's score weighs few steps against the running score.
constexpr double kStepsWeight = 1000;
constexpr double kScoreDivisor = 100;

int drawExtra(int pay, Share share) {
    return toInt32(pay / kPerCent * (share.most - share.spread * chance().next()));
}

double getCoof() {
    return location().currScoreCoof();
}

int levelScore(double total) {
    if (global().steps == 0) {
        return 0;
    }
    return toInt32(getCoof() / global().steps * kStepsWeight + total / kScoreDivisor);
}

}  // namespace

ScoreManager::ScoreManager(RunKey /*key*/) {
    const Xml document = Assets::getScoreXML();
    // All lists feed one table, in which a unit's first entry wins.
    for (const pugi::xml_node list : childElements(document.root())) {
        for (const pugi::xml_node unit : childElements(list)) {
            const std::string id = unit.attribute("id").value();
            table_.emplace(
                id,
                ScoreVO{id, {integerAttribute(unit, "score"), integerAttribute(unit, "money")}});
        }
    }
}

std::optional<ScoreValues> ScoreManager::getScoreCrossById(std::string_view id) const {
    const ScoreVO* info = getScoreInfoById(id);
    return info ? std::optional(info->scoresForCross) : std::nullopt;
}

void ScoreManager::setScoreForUnit(std::string_view id, Point point, int groupSize) {
    const auto pay = getScoreCrossById(id);
    scoreCommand(Constants::ADD_SCORE_MONEY, pay, point);
    if (groupSize > kSmallestGroup) {
        scoreCommand(Constants::ADD_ADDITIONAL_SCORE, pay, point, groupSize);
    }
}

void ScoreManager::buyItem(int price) {
    scoreCommand(Constants::ADD_SCORE_MONEY, ScoreValues{.money = -price});
}

void ScoreManager::scoreCommand(std::string_view command, std::optional<ScoreValues> values,
                                std::optional<Point> point, int groupSize) {
    const auto form = GameForm::open();
    if (!form || !values) {
        return;
    }
    if (command == Constants::ADD_STEPS) {
        form->updateSteps(values->steps);
    } else if (command == Constants::ADD_SCORE_MONEY) {
        form->setScore(values->score, values->money);
        if (point) {
            texts_.show(values->money, *point);
        }
    } else if (command == Constants::ADD_ADDITIONAL_SCORE && point) {
        startExtraPayments(*form, *values, *point, groupSize - kSmallestGroup);
    } else if (command == Constants::UPDATE_SCORES) {
        form->setStaticScores(values->score, values->money);
    }
    LevelsManager::getInstance().saveIfSurvival();
}

void ScoreManager::startExtraPayments(GameForm& form, ScoreValues pay, Point point, int count) {
    Point textPoint = point + kExtraTextOffset;
    for (int payment = 1; payment <= count; ++payment) {
        textPoint = textPoint + kExtraTextStep;
        const auto payExtra = [this, &form, pay, textPoint] {
            const int score = drawExtra(pay.score, kExtraScore);
            const int money = drawExtra(pay.money, kExtraMoney);
            form.setScore(score, money);
            texts_.show(money, textPoint, " + ");
            // Paid like any other score, so kept like one: a kill before the next step loses none.
            LevelsManager::getInstance().saveIfSurvival();
        };
        // Owned by the play screen, so that nothing is paid into the next game.
        scheduler().after(payment * kExtraIntervalMs, {&form, payExtra});
    }
}

void ScoreManager::setScoreForWinGame(std::string_view id) const {
    const double extra = getScoreCrossById(id).value_or(ScoreValues()).score;
    global().resultWinScore = levelScore(global().score + extra);
}

std::string ScoreManager::getScoreForLoseGame() {
    return std::to_string(gameProxy().isSurvival() ? global().score : levelScore(global().score));
}

}  // namespace game
