// How the play screen picks a unit up, from the queue or from a bonus panel.

#include <algorithm>
#include <cmath>

#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/view/bonus/bonus_panel.h"
#include "game/view/game_form.h"
#include "platform/display/input/touch_event.h"
#include "platform/display/renderer.h"

using namespace platform;

namespace game {

namespace {

// How far from the front unit's centre a touch may begin.
constexpr double kReach = 35;
constexpr double kReachAbove = 40;

/// From the unit's centre to a finger, which is given in the space of the unit's parent.
Point grabOffset(const Unit& unit, Point finger) {
    return finger - unit.bounds(unit.parent()).center();
}

bool isToFar(Point offset) {
    return std::abs(offset.x) > kReach || offset.y < -kReachAbove || offset.y > kReach;
}

void startDrag(const UnitPtr& unit, const Touch& touch, Point offset) {
    // The front unit can be taken just before it has reached its slot.
    Renderer::shown().juggler().cancel(*unit);
    unit->setScale(1);
    unit->alpha = 1;
    unit->centerPivot();
    unit->setPosition(touch.location(*gameProxy().fieldContainer()) - offset);
    facade().sendNotification(Constants::UNIT_START_DRAG, unit);
}

}  // namespace

void GameForm::onTouchBegan(const Touch& touch) {
    const auto unit = std::dynamic_pointer_cast<Unit>(touch.target);
    if (!unit || !GameArea::getInstance().takesMoves()) {
        return;
    }
    if (unit->parent() == this) {
        takeFromPanel(unit, touch);
    } else if (unit->parent() == contNewElem_.get()) {
        takeFromQueue(unit, touch);
    }
}

void GameForm::takeFromQueue(const UnitPtr& unit, const Touch& touch) {
    const UnitsManager& queue = UnitsManager::getInstance();
    const Point offset = grabOffset(*unit, {queue.boardContmouseX(), queue.boardContmouseY()});
    // A bonus there is taken whatever its panel says, since nothing else would move the queue on.
    if (queue.isUnitCanTake(*unit) && !isToFar(offset)) {
        startDrag(unit, touch, offset);
    }
}

void GameForm::takeFromPanel(const UnitPtr& bonus, const Touch& touch) {
    const BonusPanel& panel = **std::ranges::find(bonusPanels_, bonus->name, &BonusPanel::bname);
    if (!panel.available()) {
        return;
    }
    if (panel.count() == 0) {
        openShop();
        return;
    }
    // The stand-by unit, which the next touch on this panel takes.
    createBonusUnit(bonus->name, bonus->position(), false);
    startDrag(bonus, touch, grabOffset(*bonus, touch.location(*this)));
}

}  // namespace game
