/*
 * Empties dicBonusTaked in survival only; active bonuses and counts stay.
 */
#include "game/data/bonuses_proxy.h"

#include "game/data/game_proxy.h"

namespace game {

void BonusesProxy::clear() {
    if (gameProxy().isSurvival()) {
        dicBonusTaked.clear();
    }
}

}  // namespace game
