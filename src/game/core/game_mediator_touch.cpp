// The game mediator's side towards the player: drags, drops and taps.

#include "game/controller/game_field_manager.h"
#include "game/controller/sounds_repository.h"
#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/core/game_mediator.h"
#include "game/data/global.h"
#include "game/media/sound_fx.h"
#include "platform/core/strings.h"

using namespace platform;

namespace game {

void GameMediator::create() {
    unitIsTaked_ = false;
    Sprite& screens = *global().container;
    screens.addEventListener(TouchEvent::TOUCH, this, &GameMediator::onTouch_handler);
    screens.addEventListener(TouchEvent::TOUCH, this, &GameMediator::onMovingTouch);
    GameFieldManager::getInstance().updateField();
}

// Giving the held unit back comes first, while the drag is still known. The removal by owner then
// takes off both listeners that create added.
void GameMediator::destroy() {
    cancelDrag();
    global().container->removeEventListeners(TouchEvent::TOUCH, this);
}

void GameMediator::onTouch_handler(const TouchEvent& event) {
    const Touch& touch = event.touch();
    if (!event.soleTouch(*global().container)) {
        // No other finger can finish this drag, so its unit would be left lying on the board.
        if (isInHand(*touch.target) && touch.phase == TouchPhase::Ended) {
            cancelDrag();
        }
        return;
    }
    // By default only the unit in hand counts as a unit, so a touch on anything else cancels the
    // drag.
    if (getObjectType(*touch.target) == Constants::UNIT) {
        followDrag(touch);
    } else {
        cancelDrag();
    }
    if (tappedUnit_ || touch.phase != TouchPhase::Ended) {
        return;
    }
    // Asked again for units that are not in hand, so that a tap on one shows its help. The end of
    // a drag also gets here, with the dropped unit as target.
    const std::string_view type = getObjectType(*touch.target, /*unitInHandOnly=*/false);
    if (type == Constants::TILE) {
        tapTile(GameFieldManager::getInstance().getTileById(touch.target->name));
    } else if (type == Constants::UNIT) {
        GameArea::newPanelCommand(Constants::SHOW_SMALL_HELP, touch.target->name);
    }
}

void GameMediator::onMovingTouch(const TouchEvent& event) {
    if (const Touch* touch = event.soleTouch(*global().container)) {
        GameFieldManager& field = GameFieldManager::getInstance();
        if (isInHand(*touch->target)) {
            field.setTileWhiteWithUnderUnit(*model_->unitTaked);
        }
        field.checkMouseOutOfField(touch->location(*model_->fieldContainer()));
    }
}

void GameMediator::setUnitInHand(const UnitPtr& unit) {
    // Has to run before unitTaked is overwritten, because it returns the unit named there to the
    // queue.
    cancelDrag();
    model_->unitTaked = unit;
    model_->fieldContainer()->addChild(unit);
    unitIsTaked_ = true;
    grabOffset_.reset();
    SoundFX::play(SoundsRepository::ASSET_SOUND_TAKEBACTERIA);
}

// A unit that is not in hand gives an empty type by default, and is never tested as a tile.
std::string_view GameMediator::getObjectType(const DisplayObject& object,
                                             bool unitInHandOnly) const {
    if (contains(object.name, "Unit")) {
        return !unitInHandOnly || isInHand(object) ? Constants::UNIT : std::string_view();
    }
    return contains(object.name, "tile") ? Constants::TILE : std::string_view();
}

bool GameMediator::isInHand(const DisplayObject& object) const {
    // The flag is needed beside the pointer, since unitTaked still names the unit after a drag has
    // ended.
    return unitIsTaked_ && &object == model_->unitTaked.get();
}

void GameMediator::followDrag(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved) {
        Unit& unit = *model_->unitTaked;
        const Point finger = touch.location(*global().container);
        // With the unit at (100, 200) and the finger at (110, 220), the offset is (10, 20) and the
        // unit stays put. A finger at (150, 260) then moves it to (140, 240).
        grabOffset_ = grabOffset_.value_or(finger - unit.position());
        unit.setPosition(finger - *grabOffset_);
    } else if (touch.phase == TouchPhase::Ended) {
        dropUnitInHand();
    }
}

void GameMediator::dropUnitInHand() {
    if (!GameArea::getInstance().takesMoves()) {
        cancelDrag();
        return;
    }
    // The drag is over before the field decides, so a cancelDrag called from there finds nothing
    // to return.
    unitIsTaked_ = false;
    GameFieldManager::getInstance().checkUnitsOnField(model_->unitTaked);
}

void GameMediator::cancelDrag() {
    // The flag is cleared before the unit goes back, so a repeated call does nothing.
    if (std::exchange(unitIsTaked_, false)) {
        GameFieldManager::returnUnitInQueue(model_->unitTaked);
    }
}

void GameMediator::tapTile(const TilePtr& tile) {
    // The null test has to stay ahead of isFree, which needs a tile to refer to.
    if (!tile || !GameArea::getInstance().takesMoves() || !model_->isFree(*tile)) {
        return;
    }
    GameFieldManager& field = GameFieldManager::getInstance();
    field.setTileColor(tile.get(), Constants::COLOR_UNDER);
    if (const UnitPtr unit = UnitsManager::getInstance().getFirstUnitInQueue()) {
        field.checkUnitsOnFieldQuick(unit, tile);
    }
}

}  // namespace game
