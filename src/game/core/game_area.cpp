#include "game/core/game_area.h"

#include "game/controller/bonus_manager.h"
#include "game/controller/game_field_manager.h"
#include "game/controller/levels_manager.h"
#include "game/controller/medals_manager.h"
#include "game/controller/particle_manager.h"
#include "game/controller/publisher_services.h"
#include "game/controller/score_manager.h"
#include "game/controller/sounds_repository.h"
#include "game/controller/storage_data_manager.h"
#include "game/controller/units_manager.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "game/media/music.h"
#include "game/media/sound_fx.h"
#include "game/view/game_form.h"

using namespace platform;

namespace game {

namespace {

/// Outlasts a closing curtain, which would close the screen again at once.
constexpr double kOutcomeDelayMs = 600;

/// The mode's save. A board without a free tile allows no move, so it reads as no board at 0 steps,
/// as older saves kept it after the game's fresh start. Only a survival game lost by its last step,
/// whose failure screen never came and whose score never went out, still counts its steps: it is
/// shown as it was left, and lost again.
SavedGame playableSave() {
    SavedGame save = StorageDataManager::getInstance().getSavedGameData();
    if (save.fieldElems && GameProxy::isFull(save.fieldElems->size()) &&
        !(gameProxy().isSurvival() && save.steps > 0)) {
        save.fieldElems.reset();
        save.steps = 0;
    }
    return save;
}

void loadGameSettings() {
    if (gameProxy().isContinued()) {
        const SavedGame save = playableSave();
        global().score = save.score;
        global().money = save.money;
        global().steps = save.steps;
    } else {
        BonusManager::getInstanse().forgetStock();
    }
    location().parseXML(gameProxy().gameType);
}

void showSteps(int steps) {
    global().steps = steps;
    ScoreManager::getInstance().scoreCommand(Constants::ADD_STEPS, ScoreValues{.steps = steps});
}

void restoreLevelStart() {
    if (const auto snapshot = StorageDataManager::getInstance().getFirstData()) {
        ScoreManager::getInstance().scoreCommand(
            Constants::UPDATE_SCORES,
            ScoreValues{.score = snapshot->score, .money = snapshot->money});
    } else if (gameProxy().isSurvival()) {
        // A continued survival game took no snapshot of its start. The game played next is a game
        // of its own on the leader board, so its score begins at 0 all the same.
        ScoreManager::getInstance().scoreCommand(Constants::UPDATE_SCORES,
                                                 ScoreValues{.money = global().money});
    }
    GameArea::loadBonuses(true);
}

void clearBoardForLevel() {
    GameArea::newPanelCommand(Constants::RESET_BACKGROUND);
    gameProxy().dispatcher.dispatchEvent(GameEvents(GameEvents::CLEAR_BEFORE_LEVEL));
    gameProxy().clearBeforeNextLevel();
}

FieldElements startingBoard() {
    const GameProxy& model = gameProxy();
    if (model.isContinued()) {
        const SavedGame save = playableSave();
        if (save.fieldElems && !save.fieldElems->empty() &&
            (model.isSurvival() || save.steps > 0)) {
            return *save.fieldElems;
        }
    }
    return model.isSurvival() ? FieldElements() : location().arrStartUnits();
}

void layOutLevel() {
    GameArea::newPanelCommand(Constants::RESTART_UNITS_QUEUE);
    ParticleManager::getInstance().clearParticles();
    GameFieldManager::getInstance().setStartUnitsOnField(startingBoard());
    if (const auto form = GameForm::open()) {
        form->setProgressMc(location().getWinUnitId());
        form->updateGameElements();
    }
}

}  // namespace

void GameArea::preinitialize(std::string_view mode) {
    startCurtain();
    GameProxy& model = gameProxy();
    model.gameType = mode;
    StorageDataManager::getInstance().init();
    model.startTimer();
    model.dispatcher.addEventListener(GameEvents::FORM_ADDED, this, &GameArea::onFormAdded);
    loadGameSettings();

    destroyForm(Forms::MainMenu);
    destroyForm(Forms::SettingsForm);
    createForm(Forms::GameForm);
    if (!model.isSurvival() && location().showHelpPage() != 0) {
        createForm(Forms::HelpForm);
    }
    Music::play(SoundsRepository::ASSET_MUSIC_GAMEPLAY);
}

void GameArea::onFormAdded(const GameEvents& event) {
    if (event.Properties().GetString(PropsIDs::FORM_NAME) == GameForm::kLayout) {
        newPanelCommand(Constants::CREATE_UNIT);
        facade().sendNotification(Constants::GAME_INITIALIZETED);
        nextLevel();
    }
}

void GameArea::nextLevel(int step, bool end) {
    delayTimer_.stop();
    const bool firstLevel = isFirstStart();
    if (!firstLevel) {
        // Its offers and its money are those of the level that has ended.
        destroyForm(Forms::Shop);
        startCurtain();
        // Its queue, which pays back what was bought and never placed, goes before the level's
        // start is restored: that holds nothing bought since, and so takes the payment in.
        clearBoardForLevel();
    }
    if (step == 0) {
        restoreLevelStart();
    }
    // Before the level's save: with steps in it, Continue would take the stored board for this one.
    if (step == 0 || gameProxy().gameType != Constants::GAME_LOAD_SURVIVAL) {
        showSteps(0);
    }
    LevelsManager::getInstance().nextLevel(step);
    layOutLevel();

    const bool continuesALoss = firstLevel && gameProxy().isContinued() &&
                                gameProxy().isSurvival() &&
                                GameProxy::isFull(gameProxy().fieldElements().size());
    moveOn(LevelEvent::LevelSetUp);
    if (continuesALoss) {
        loseLevel();
    }
    if (location().showHelpPage() != 0) {
        createForm(Forms::HelpForm);
    }
    if (end) {
        desposeGame();
    }
}

void GameArea::isFinishGame(std::string_view unitId) {
    // A survival game has no win: its loss, whose score may have gone out, stands.
    if (gameProxy().isSurvival()) {
        return;
    }
    if ((UnitsManager::isConditionCompleted() || UnitsManager::isFinishUnit(unitId)) &&
        moveOn(LevelEvent::GoalMet)) {
        winLevel(unitId);
    }
}

void GameArea::winLevel(std::string_view unitId) {
    newPanelCommand(Constants::UPDATE_STEPS);
    ScoreManager::getInstance().setScoreForWinGame(unitId);
    createForm(Forms::LevelResultForm, kOutcomeDelayMs);
    SoundFX::play(SoundsRepository::ASSET_SOUND_VICTORY);
    MedalsManager::getInstance().chekcAndShowMedals();
}

void GameArea::loseLevel() {
    // The last unit may land after the game was left; then no failure screen will open.
    if (moveOn(LevelEvent::BoardFull) && !gameFinished()) {
        lostBoard_ = gameProxy().fieldElements();
        LevelsManager::getInstance().saveIfSurvival();
        createForm(Forms::LevelFailForm, kOutcomeDelayMs);
    }
}

const FieldElements* GameArea::boardAtLoss() const {
    return phase_ == LevelPhase::Lost ? &lostBoard_ : nullptr;
}

void GameArea::pause() {
    if (gameProxy().isSurvival()) {
        // Leaving starts a curtain, and any curtain that ends clears a left game: one still fading
        // out would take the board away before the new one is dark. So, like every press that
        // starts or changes a game, this one waits until no curtain is on the screen.
        if (!isCurtainRunning()) {
            desposeGame();
        }
    } else if (!closing_ && opensOnPause(phase_)) {
        // Only a screen opens. A closing curtain would take it away again at dark and leave the
        // board frozen; one fading out has done so, and the pause's buttons wait until it has gone.
        moveOn(LevelEvent::PauseAsked);
        createForm(Forms::LevelFailForm);
    }
}

bool GameArea::moveOn(LevelEvent event) {
    const LevelPhase was = std::exchange(phase_, nextPhase(phase_, event));
    if (!isLossReported(was) && isLossReported(phase_)) {
        sendLossScore();
    }
    // The failure screen is the pause's or the loss's alone: a win that lands behind it takes its
    // place, and its result screen opens as it would without it.
    if (showsFailure(was) && outcomeOf(phase_) == Outcome::Won) {
        destroyForm(Forms::LevelFailForm);
    }
    return phase_ != was;
}

void GameArea::sendLossScore() {
    if (gameProxy().isSurvival()) {
        submitScore(kSurvivalBoard, global().score, ScoreKind::Final);
        LevelsManager::getInstance().saveIfSurvival();
    }
}

bool GameArea::isLossScoreSent() const {
    return isLossReported(phase_) && gameProxy().isSurvival();
}

bool GameArea::isLevelOver() {
    const GameArea& area = getInstance();
    // A closing curtain takes the level away: what the shop beside it sold would go into a level
    // or a game that the player has left.
    return outcomeOf(area.phase_) != Outcome::Open || !game::takesMoves(area.phase_) ||
           area.closing_;
}

void GameArea::desposeGame() {
    delayTimer_.stop();
    LevelsManager::getInstance().SaveGameData(true);
    startCurtain();
    facade().sendNotification(Constants::GAME_FINISHED);
    for (const FormClass formClass : {Forms::GameForm, Forms::LevelResultForm, Forms::LevelFailForm,
                                      Forms::HelpForm, Forms::Shop}) {
        destroyForm(formClass);
    }
    createForm(Forms::MainMenu);
    // A lost game left before its failure screen sends its score now.
    moveOn(LevelEvent::GameLeft);
    showSteps(gameProxy().isSurvival() ? global().steps : 0);
}

void GameArea::clearFinishedGame() {
    gameProxy().dispatcher.dispatchEvent(GameEvents(GameEvents::CLEAR_GAME));
    gameProxy().clear();
    moveOn(LevelEvent::GameCleared);
}

void GameArea::loadBonuses(bool fromSnapshot) {
    if (fromSnapshot || gameProxy().gameType != Constants::GAME_SURVIVAL) {
        BonusManager::loadSavedBonus(fromSnapshot);
    }
}

}  // namespace game
