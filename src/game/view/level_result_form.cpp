/*
 * Submits the running score on creation, marked final only on the last level, and turns the
 * buttons into level changes. Going on and leaving both branch on isLastLevel: the last level
 * leads to the victory screen or out of the game, any other to nextLevel.
 */
#include "game/view/level_result_form.h"

#include "game/controller/levels_manager.h"
#include "game/controller/publisher_services.h"
#include "game/controller/storage_data_manager.h"
#include "game/core/game_area.h"
#include "game/core/language/language_dictionary.h"
#include "game/data/global.h"
#include "game/utils/game_utils.h"

namespace game {

namespace {

/// The rating prompt follows the wins of these levels.
constexpr int kRatingLevels[] = {8, 11, 14, 17, 19};

void goOn() {
    GameArea::getInstance().moveOn(LevelEvent::EndScreenLeft);
    if (LevelsManager::getInstance().isLastLevel()) {
        GameArea::getInstance().createForm(Forms::VictoryForm);
        StorageDataManager::saveCompanyState(true);
    } else {
        GameArea::getInstance().nextLevel(1);
    }
}

// Leaving keeps the win: unless this was the last level, the campaign still moves one level on.
void leave() {
    if (LevelsManager::getInstance().isLastLevel()) {
        GameArea::getInstance().desposeGame();
    } else {
        GameArea::getInstance().nextLevel(1, true);
    }
}

}  // namespace

void LevelResultForm::create() {
    createSummary(LanguageDictionary::LEVEL_COMPLETE, std::to_string(global().resultWinScore));
    const LevelsManager& levels = LevelsManager::getInstance();
    submitScore(kCampaignBoard, global().score,
                levels.isLastLevel() ? ScoreKind::Final : ScoreKind::Temporary);
    // With levelNum() at 9 the value looked up is 8, so the prompt appears; at 10 it is 9, and it
    // does not.
    if (GameUtils::isElementInArray(levels.levelNum() - 1, kRatingLevels)) {
        askForRating();
    }
}

void LevelResultForm::onChoice(std::string_view buttonName) {
    if (buttonName == "_AssetNextBtn") {
        // A second run of goOn would move on by another level.
        ignoreButtons();
        goOn();
    } else if (buttonName == kRestartButton) {
        GameArea::getInstance().moveOn(LevelEvent::EndScreenLeft);
        GameArea::getInstance().nextLevel(0);
    } else if (buttonName == kMenuButton) {
        leave();
    }
    // Done last, since it closes the form whose method is still running.
    GameArea::getInstance().destroyForm(Forms::LevelResultForm);
}

}  // namespace game
