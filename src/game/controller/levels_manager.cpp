#include "game/controller/levels_manager.h"

#include "game/controller/bonus_manager.h"
#include "game/controller/storage_data_manager.h"
#include "game/controller/units_manager.h"
#include "game/core/events/game_events.h"
#include "game/core/game_area.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "game/utils/game_utils.h"

using namespace platform;

namespace game {

namespace {

/// The record of a level that has ended, from which it is played again.
void rewindToLevelStart(SavedGame& record) {
    record.steps = 0;
    const auto& snapshot = StorageDataManager::getInstance().getFirstData();
    if (snapshot) {
        record.bonuses = snapshot->bonuses;
        record.score = snapshot->score != 0 ? snapshot->score : record.score;
        record.money = snapshot->money != 0 ? snapshot->money : record.money;
    }
}

/// The record of a lost survival game: a fresh start, with nothing of the full board left. Its
/// score begins at 0 also where a continued game took no snapshot of its start, so that the next
/// game sends only its own to the leader board.
void rewindLostSurvival(SavedGame& record) {
    const auto& snapshot = StorageDataManager::getInstance().getFirstData();
    record.score = snapshot ? snapshot->score : 0;
    rewindToLevelStart(record);
    record.fieldElems.emplace();
}

}  // namespace

LevelsManager::LevelsManager(RunKey /*key*/) {
    gameProxy().dispatcher.addEventListener(GameEvents::CLEAR_GAME, this, &LevelsManager::onClear);
}

void LevelsManager::onClear() {
    levelNum_ = 0;
    isFirstStepByContinueRelax_ = false;
}

int LevelsManager::maxLevel() {
    return location().maxLevel();
}

void LevelsManager::nextLevel(int step) {
    LocationVO& levels = location();
    const bool startsGame = levelNum_ == 0;
    levelNum_ = GameUtils::add(levelNumber(levels.currentLevelId()), startsGame ? 0 : step);
    titleLevel_ = levelId(levelNum_);
    if (step != 0 && !gameProxy().isSurvival()) {
        levels.getCurrWinUnitId(titleLevel_);
    }
    isLastLevel_ = levelNum_ == maxLevel();
    if (!global().isLevelFinish() && levelNum_ > 0 && levelNum_ < maxLevel()) {
        levelNum_ += step;
    }
    BonusManager::updateBonusesValue(PropertySet::Empty());
    if (gameProxy().gameType == Constants::GAME_COMPANY) {
        saveLevelStart();
    }
}

void LevelsManager::saveLevelStart() {
    StorageDataManager& storage = StorageDataManager::getInstance();
    storage.saveFirstData();
    SavedGame record = assembleRecord(false);
    // A stored board is what makes the main menu offer Continue.
    if (levelNumber(titleLevel_) > 1) {
        record.fieldElems = location().arrStartUnits();
    }
    storage.saveGameData(record);
}

void LevelsManager::SaveGameData(bool withField) {
    if (holds_ > 0 && gameProxy().isSurvival()) {
        ++heldSaves_;
        return;
    }
    StorageDataManager::getInstance().saveGameData(assembleRecord(withField));
}

void LevelsManager::releaseSaves() {
    if (--holds_ > 0 || heldSaves_ == 0) {
        return;
    }
    // The first save of a continued game keeps the stored bonuses; a later one of the same turn
    // would have written the current ones over them.
    if (std::exchange(heldSaves_, 0) > 1) {
        isFirstStepByContinueRelax_ = true;
    }
    SaveGameData(true);
}

void LevelsManager::saveIfSurvival() {
    if (gameProxy().isSurvival()) {
        SaveGameData(true);
    } else {
        StorageDataManager::getInstance().retryFailedSave();
    }
}

void LevelsManager::saveChangedStock() {
    isFirstStepByContinueRelax_ = true;
    saveIfSurvival();
}

SavedGame LevelsManager::assembleRecord(bool withField) {
    const GameProxy& model = gameProxy();
    SavedGame record{
        .level = location().currentLevelId(),
        .score = global().score,
        .money = GameUtils::add(global().money, UnitsManager::getInstance().paidForWaitingUnits()),
        .steps = global().steps,
        .bonuses = BonusManager::getInstanse().getBonusDataToSave()};
    // Not before the score has gone out: a game left or killed meanwhile would lose it.
    if (GameArea::getInstance().isLossScoreSent()) {
        rewindLostSurvival(record);
    } else if (global().isLevelFinish()) {
        rewindToLevelStart(record);
    } else {
        // A survival game is continued from its board as it is, so an empty one is written too.
        if (withField && (model.isSurvival() || !model.arrUnitsOnField.empty())) {
            const FieldElements* lostBoard = GameArea::getInstance().boardAtLoss();
            record.fieldElems = lostBoard ? *lostBoard : model.boardToSave();
        }
    }
    if (model.gameType == Constants::GAME_LOAD_SURVIVAL &&
        !std::exchange(isFirstStepByContinueRelax_, true)) {
        record.bonuses = StorageDataManager::getInstance().getSavedGameData().bonuses;
    }
    return record;
}

}  // namespace game
