/*
 * Builds and runs the play screen: bubbles, board, evolution marker, counters, bonuses and the
 * unit queue. `create` adds them over the layout and starts the bonus panels last. After that the
 * screen mostly passes calls on: buttons to `GameArea`, the queue to `UnitsManager`, numbers to
 * the counters. Score, money and steps live in `global()`; `create` seeds the counters from it and
 * `destroy` sets all three to 0.
 */
#include "game/view/game_form.h"

#include "game/controller/bonus_manager.h"
#include "game/controller/levels_manager.h"
#include "game/controller/medals_manager.h"
#include "game/controller/score_manager.h"
#include "game/controller/storage_data_manager.h"
#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/data/game_units_repository.h"
#include "game/data/global.h"
#include "game/utils/game_utils.h"
#include "game/view/bonus/bonus_panel.h"
#include "game/view/container_clipped_sprite_mask.h"
#include "game/view/evolution_indicator.h"
#include "game/view/game_back_ground.h"
#include "game/view/score_progress.h"
#include "platform/core/strings.h"

using namespace platform;

namespace game {

namespace {

constexpr Point kBoardPosition{85, 265};
/// In the board's space.
constexpr Point kQueuePosition{262, -190};
constexpr Rect kQueueWindow{-100, 0, 280, 150};
constexpr int kTopGradeWithHelp = 6;

/// A bonus with the layout elements of its panel.
struct BonusSlot {
    std::string_view id;
    std::string_view picture;
    std::string_view countText;
};

constexpr BonusSlot kBonusSlots[] = {
    {GameUnitsRepository::UNITBONUS_POISON, "_AssetUnitBonusPoison", "poisonTxt"},
    {GameUnitsRepository::UNITBONUS_TABLET, "_AssetUnitBonusTablet", "drugsTxt"},
};

bool isCountForLoadBonus(std::string_view bonusId) {
    const BonusRecord saved = StorageDataManager::getInstance().getSavedGameData().bonuses;
    // An empty optional compares below any number, so a bonus without a saved count gives false.
    return valueByName(saved, bonusId).count > 0 && location().isBonusEnabled(bonusId);
}

// A continued game goes by its save. Otherwise survival shows each unit, and a campaign those its
// level allows.
bool startsVisible(std::string_view bonusId) {
    if (gameProxy().isContinued()) {
        return isCountForLoadBonus(bonusId);
    }
    return gameProxy().isSurvival() || location().isBonusEnabled(bonusId);
}

}  // namespace

std::shared_ptr<GameForm> GameForm::open() {
    return std::static_pointer_cast<GameForm>(FormsProxy::openForm(Forms::GameForm));
}

void GameForm::create() {
    keepScale = false;
    Form::create();
    // Children are drawn in the order they are added, so the bubbles lie over the layout but under
    // the board, the marker and the bonus units.
    backGround_ = add<GameBackGround>();
    createBoard();
    evoCont_ = add<EvolutionIndicator>();
    scoreProgS_ = createCounter("stepsTxt", global().steps);
    scoreProgM_ = createCounter("moneyTxt", global().money);
    for (const BonusSlot& slot : kBonusSlots) {
        createBonusUnit(slot.id, element(slot.picture)->position(), startsVisible(slot.id));
    }
    createQueue();

    Form::sendEventAdded();

    // After the first level's save, from which the panels of a new campaign read their counts.
    activateElements();
}

void GameForm::createBoard() {
    // A layout may sketch the board's squares, for whoever draws it.
    for (const auto& [elementName, entry] : formVO.dicFormElements) {
        if (contains(elementName, "AssetVask")) {
            entry.obj->dispose();
        }
    }
    GameProxy& model = gameProxy();
    model.fieldContainer()->setPosition(kBoardPosition);
    addChild(model.fieldContainer());
    model.createTilesField();
}

void GameForm::createQueue() {
    // The mask is a child of the board, so with the board unscaled its origin on the form is 85 +
    // 262 = 347 and 265 - 190 = 75. The window then shows x from 247 to 427 and y from 75 to 225.
    const auto containerMask =
        gameProxy().fieldContainer()->add<ContainerClippedSpriteMask>(kQueueWindow);
    containerMask->setPosition(kQueuePosition);
    containerMask->setMaskedObj(contNewElem_);
}

// The counter is not added to the form: it reports through UPDATE_SCORE, and the listener writes
// the number into the layout's field. The listener keeps only a view of `fieldName`, so the name
// must outlive it, as the literals in `create` do.
std::shared_ptr<ScoreProgress> GameForm::createCounter(std::string_view fieldName, int value) {
    auto counter = std::make_shared<ScoreProgress>(value);
    counter->addEventListener(
        GameEvents::UPDATE_SCORE, this, [this, fieldName](const Event& event) {
            setText(fieldName,
                    dynamic_cast<const GameEvents&>(event).Properties().GetString(PropsIDs::SCORE));
        });
    return counter;
}

void GameForm::createBonusUnit(std::string_view bonusId, Point position, bool shown) {
    const UnitPtr bonus = GameUnitsRepository::getElementMcById(bonusId);
    bonus->setPosition(position);
    // Not `visible`: the unit must take touches even while only the layout's picture is seen.
    bonus->alpha = shown ? 1 : 0;
    addChild(bonus);
}

void GameForm::activateElements() {
    // The panels must be listed and listening before the calls below: `updateLoadedBonuses`
    // reaches only listed panels, and a stock event only listening ones.
    for (const BonusSlot& slot : kBonusSlots) {
        bonusPanels_.push_back(std::make_shared<BonusPanel>(slot.id, element(slot.picture),
                                                            element<TextField>(slot.countText)));
        bonusPanels_.back()->init();
    }
    GameArea::loadBonuses();
    BonusManager::updateBonusesValue(PropertySet::Empty());
    if (global().steps == 0) {
        StorageDataManager::getInstance().saveFirstData();
    }
}

void GameForm::destroy() {
    // The panels are not children of the form, so disposing of the form would not reach them.
    for (const auto& panel : bonusPanels_) {
        panel->destroy();
    }
    Form::destroy();
    // The next `create` seeds its counters from these, so values left here could carry over into
    // another game.
    global().score = 0;
    global().money = 0;
    global().steps = 0;
}

void GameForm::onButton(std::string_view buttonName) {
    if (buttonName == "_AssetGameHelpBtn") {
        GameArea::getInstance().createForm(Forms::HelpForm);
    } else if (buttonName == "_AssetGameShopBtn") {
        openShop();
    } else if (buttonName == "_AssetGamePauseBtn") {
        GameArea::getInstance().pause();
    }
}

void GameForm::openShop() {
    // What it sold would be thrown away with the level, its price kept.
    if (!GameArea::isLevelOver()) {
        GameArea::getInstance().createForm(Forms::Shop);
    }
}

void GameForm::setRandomedElement() {
    UnitsManager::getInstance().setChooseUnitsOnBoard(*contNewElem_);
}

void GameForm::returnBack(const UnitPtr& unit) {
    UnitsManager::getInstance().returnBack(unit, *contNewElem_);
}

void GameForm::restartUnitsQueue() {
    UnitsManager::getInstance().restartQueue();
}

void GameForm::resetBackGround() {
    backGround_->reset();
}

void GameForm::showSmallHelpUnits(std::string_view unitId) {
    // Grade 1 shows frame 0 and grade 6 frame 5. Other kinds and higher grades leave the last
    // picture standing.
    if (GameUnitsRepository::kindOf(unitId) == Constants::UNIT_STATIC_GOOD &&
        GameUnitsRepository::gradeOf(unitId) <= kTopGradeWithHelp) {
        element<FrameClip>("_AssetGameSubHelp")
            ->setCurrentFrame(GameUnitsRepository::gradeOf(unitId) - 1);
    }
}

void GameForm::updateLoadedBonuses(const BonusRecord& record) {
    for (const auto& panel : bonusPanels_) {
        panel->updateIfLoaded(record);
    }
}

void GameForm::updateStepsCount() {
    // Raised first, because the command below is given the new total, not an increment.
    global().steps = GameUtils::add(global().steps, 1);
    ScoreManager::getInstance().scoreCommand(Constants::ADD_STEPS,
                                             ScoreValues{.steps = global().steps});
    GameProxy& model = gameProxy();
    if (model.isSurvival()) {
        // The command above may have been the save that keeps the stored bonuses.
        LevelsManager::getInstance().SaveGameData(true);
        MedalsManager::getInstance().chekcAndShowMedals();
    } else {
        // After a step, a game outside survival has this mode, whichever it was opened with.
        model.gameType = Constants::GAME_COMPANY;
    }
}

void GameForm::updateUnitsProgress(int count) {
    // With 5 units asked for and 3 counted it shows 2; with 7 counted the sum is -2 and the marker
    // shows 0.
    evoCont_->showMissing(GameUtils::add(location().getWinUnitsCount(), -count));
}

void GameForm::updateSteps(int steps) {
    setText("stepsTxt", std::to_string(steps));
    // Or a counter that has yet to report would bring the old number back.
    scoreProgS_->setStaticMoney(steps);
}

// Both arguments are changes, not totals: with 100 in hand, a `money` of -30 leaves 70. The
// counter is given the change as well.
void GameForm::setScore(int score, int money) {
    global().score = GameUtils::add(global().score, score);
    global().money = GameUtils::add(global().money, money);
    scoreProgM_->addScoreToPanel(money);
}

void GameForm::setStaticScores(int score, int money) {
    // Here the arguments are totals, which replace the old numbers.
    scoreProgM_->setStaticMoney(money);
    global().score = score;
    global().money = money;
}

void GameForm::setProgressMc(std::string_view winUnitId) {
    if (gameProxy().isSurvival()) {
        evoCont_->hide();
    } else {
        evoCont_->showMissing(location().getWinUnitsCount());
        evoCont_->pointAt(winUnitId);
    }
}

void GameForm::updateGameElements() {
    const std::string& winType = location().getRequiredUnitsWinType();
    // Any other win type keeps the bar's current frame.
    if (winType == Constants::TYPE_GOOD || winType == Constants::TYPE_ANGRY) {
        element<FrameClip>("_AssetGameEvolution")
            ->setCurrentFrame(winType == Constants::TYPE_GOOD ? 0 : 1);
    }
}

}  // namespace game
