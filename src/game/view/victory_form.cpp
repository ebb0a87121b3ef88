/*
 * Reacts to its button while no curtain is running, calling `desposeGame` before it destroys the
 * form.
 */
#include "game/view/victory_form.h"

#include "game/core/game_area.h"

namespace game {

void VictoryForm::onButton(std::string_view buttonName) {
    GameArea& area = GameArea::getInstance();
    if (buttonName == "_AssetNextBtn" && !area.isCurtainRunning()) {
        area.desposeGame();
        area.destroyForm(Forms::VictoryForm);
    }
}

}  // namespace game
