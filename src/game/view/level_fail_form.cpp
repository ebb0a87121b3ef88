/*
 * Shows the score of a lost game and, for either button, first resets the level and the step
 * count; the menu button then closes the game as well.
 */
#include "game/view/level_fail_form.h"

#include "game/controller/score_manager.h"
#include "game/core/game_area.h"
#include "game/core/language/language_dictionary.h"
#include "game/data/constants.h"
#include "platform/display/frame_clip.h"

using namespace platform;

namespace game {

namespace {

constexpr int kGivenUpFrame = 1;

}  // namespace

void LevelFailForm::create() {
    createSummary(LanguageDictionary::LEVEL_FAIL, ScoreManager::getScoreForLoseGame());
    // A paused game gets here without a full board, so both clips switch to frame 1; otherwise
    // they keep their starting frame.
    if (GameArea::getInstance().isPaused()) {
        element<FrameClip>("banner")->setCurrentFrame(kGivenUpFrame);
        element<FrameClip>("scene")->setCurrentFrame(kGivenUpFrame);
    }
}

void LevelFailForm::onChoice(std::string_view buttonName) {
    GameArea& area = GameArea::getInstance();
    // The 0 stays on the same level, where the result screen passes 1 to go on.
    area.nextLevel(0);
    // In survival this saves the fresh start.
    ScoreManager::getInstance().scoreCommand(Constants::ADD_STEPS, ScoreValues{.steps = 0});
    if (buttonName == kMenuButton) {
        area.desposeGame();
    }
}

}  // namespace game
