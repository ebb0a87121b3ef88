/*
 * Builds the texts common to the end screens and filters button presses before a derived class
 * sees them: a press reaches onChoice only when no curtain is running and the level is finished,
 * and is otherwise dropped, not kept for later.
 */
#include "game/view/level_end_form.h"

#include <fmt/core.h>

#include "game/core/game_area.h"
#include "game/core/language/language_dictionary.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"

namespace game {

namespace {

// Blank in survival; otherwise the level and the maximum, such as "7/20".
std::string levelText() {
    if (gameProxy().isSurvival()) {
        return "";
    }
    return fmt::format("{}/{}", levelNumber(location().currentLevelId()), location().maxLevel());
}

}  // namespace

void LevelEndForm::createSummary(std::string_view titleId, std::string_view score) {
    fromAlphaShow = true;
    Form::create();
    translate("titleTxt", titleId);
    translate("titleStepsTxt", LanguageDictionary::STEPS);
    translate("titleScoreTxt", LanguageDictionary::SCORE);
    setText("stepsTf", std::to_string(global().steps));
    setText("scoreTf", score);
    setText("levelTf", levelText());
    GameArea::getInstance().moveOn(LevelEvent::EndScreenUp);
}

void LevelEndForm::onButton(std::string_view buttonName) {
    // A pause that a win has ended fades out, and would throw the win away.
    const GameArea& area = GameArea::getInstance();
    if (!area.isCurtainRunning() && area.isLevelFinish()) {
        onChoice(buttonName);
    }
}

}  // namespace game
