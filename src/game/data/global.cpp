/*
 * Fills the medal table when the shared state is built, and leaves the level's finish to the game
 * area.
 */
#include "game/data/global.h"

#include "game/core/game_area.h"
#include "game/ui/assets.h"
#include "platform/core/run.h"

using namespace platform;

namespace game {

Global::Global() : dicHash(Assets::getPortalIdentifiers("medal")) {}

bool Global::isLevelFinish() const {
    return GameArea::getInstance().isLevelFinish();
}

Global& global() {
    return perRun<Global>();
}

}  // namespace game
