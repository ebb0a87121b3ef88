/*
 * Turns notifications about units into the sequence that follows a placement. A dropped unit is
 * received at once, a tapped one after its flight. Both then pass the group check, which either
 * starts a merge or counts a step and may lose the level. The members of a merge fly to one tile
 * and share one record, and the last arrival sets the next grade and pays the score. The flight
 * mark on each unit lets the full-board check tell a running merge from a lost board.
 */
#include "game/core/game_mediator.h"

#include <algorithm>

#include "game/controller/bonus_manager.h"
#include "game/controller/game_field_manager.h"
#include "game/controller/levels_manager.h"
#include "game/controller/particle_manager.h"
#include "game/controller/score_manager.h"
#include "game/controller/sounds_repository.h"
#include "game/controller/storage_data_manager.h"
#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/data/global.h"
#include "game/media/sound_fx.h"
#include "platform/tween/tweener.h"

using namespace platform;

namespace game {

namespace {

constexpr double kTapFlightSeconds = 0.1;
constexpr double kBoardFlightSeconds = 0.4;

/// Replaces a flight that the unit is still on.
void fly(Unit& unit, Unit::Flight flight, Point to, Callback<> onArrival) {
    // Nothing here takes the mark off again. The arrival callbacks for placing and wandering set
    // it back to None, and a merging unit is removed instead.
    unit.flight = flight;
    const double seconds =
        flight == Unit::Flight::Placing ? kTapFlightSeconds : kBoardFlightSeconds;
    tweens().to(unit, {.x = to.x, .y = to.y},
                {.time = seconds, .ease = Ease::Linear, .onComplete = std::move(onArrival)});
}

/// Sets the next grade on the tile. A top-grade group leaves nothing, and gives its own target.
UnitPtr placeNextGrade(const UnitPtr& target, const TilePtr& tile) {
    // Getting the same pointer back is the sign that there is no higher grade. The caller still
    // receives a unit whose name it can score.
    UnitPtr result = UnitsManager::getNextGradation(target);
    if (result != target) {
        GameFieldManager::getInstance().setAfterGradation(result, tile);
        SoundFX::playRandom(SoundsRepository::arrVoices);
        ParticleManager::getInstance().addParticleOnObject(*result);
    }
    return result;
}

}  // namespace

GameMediator::GameMediator() {
    facade().registerProxy(GameProxy::NAME, model_);
    model_->dispatcher.addEventListener(GameEvents::CLEAR_BEFORE_LEVEL, this,
                                        &GameMediator::cancelDrag);
}

// Each name listed here has its branch in handleNotification, so a new one needs both.
std::vector<std::string_view> GameMediator::listNotificationInterests() const {
    return {Constants::GAME_INITIALIZETED,     Constants::GAME_FINISHED,
            Constants::UNIT_START_DRAG,        Constants::SET_UNIT_ON_TILE,
            Constants::SET_UNIT_ON_TILE_QUICK, Constants::MOVE_UNIT_TO_TILE,
            Constants::TRANSFORM_CLOSED_UNIT,  Constants::REMOVE_UNIT_IF_ON_NOT_FREE};
}

void GameMediator::handleNotification(const Notification& notification) {
    const std::string_view name = notification.name;
    if (name == Constants::GAME_INITIALIZETED) {
        create();
    } else if (name == Constants::GAME_FINISHED) {
        destroy();
    } else if (name == Constants::UNIT_START_DRAG) {
        setUnitInHand(notification.bodyAs<UnitPtr>());
    } else if (name == Constants::SET_UNIT_ON_TILE) {
        setUnitOnTile(notification.bodyAs<Placement>());
    } else if (name == Constants::SET_UNIT_ON_TILE_QUICK) {
        setUnitInTileQuickly(notification.bodyAs<Placement>());
    } else if (name == Constants::MOVE_UNIT_TO_TILE) {
        moveUnitToTile(notification.bodyAs<Placement>());
    } else if (name == Constants::TRANSFORM_CLOSED_UNIT) {
        transformClosedUnit(notification.bodyAs<UnitPtr>());
    } else if (name == Constants::REMOVE_UNIT_IF_ON_NOT_FREE) {
        // This notification has no body. It means the model's unitTaked, which dropUnitInHand
        // passes to the field without clearing it.
        UnitsManager::removeUnit(model_->unitTaked);
    }
}

// After the level has finished the unit is still put squarely on its tile, but it neither merges
// nor counts a step.
void GameMediator::setUnitOnTile(const Placement& placement) {
    placement.unit->setPosition(placement.tile->position());
    if (!global().isLevelFinish()) {
        receiveUnit(placement);
        GameArea::getInstance().isFinishGame(placement.unit->name);
    }
}

// While tappedUnit_ is set, onTouch_handler handles no further tap. The placement used on landing
// is built anew from the unit's own thisTile, so that must be set before the flight ends.
void GameMediator::setUnitInTileQuickly(const Placement& placement) {
    tappedUnit_ = placement.unit;
    fly(*placement.unit, Unit::Flight::Placing, placement.tile->position(),
        {this, [this, unit = Weak(placement.unit)] {
             onCompleteTweenUnit({shared(*unit), unit->thisTile});
         }});
}

void GameMediator::onCompleteTweenUnit(const Placement& placement) {
    tappedUnit_ = {};
    // Must come before receiveUnit. If this unit belongs to the group found there, it is marked
    // Merging, and a later reset would wipe that mark and hide the merge from isMergeUnderWay.
    placement.unit->flight = Unit::Flight::None;
    GameFieldManager& field = GameFieldManager::getInstance();
    // A merge that landed during the flight has made its own result the current unit.
    field.setCurrentUnit(placement.unit);
    // The step counted in receiveUnit may save, so saves wait until the wandering units have their
    // new tiles. Hold and release have to stay paired, with no return between them.
    LevelsManager::getInstance().holdSaves();
    receiveUnit(placement);
    field.moveUnitsToRandomFreeTiles();
    LevelsManager::getInstance().releaseSaves();
    GameArea::getInstance().isFinishGame(placement.unit->name);
}

void GameMediator::receiveUnit(const Placement& placement) {
    if (!UnitsManager::isBonus(placement.unit->name)) {
        UnitsManager::getInstance().updateUnitsBoard(placement.unit);
    }
    SoundFX::play(SoundsRepository::ASSET_SOUND_PUTBACTERIA);
    if (placement.unit->byTablet) {
        ParticleManager::getInstance().addParticleOnObject(*placement.unit);
    }
    checkForCrossUnits(placement);
}

void GameMediator::checkForCrossUnits(const Placement& placement) {
    const bool boardFull = GameProxy::isFull(model_->arrUnitsOnField.size());
    const Units group = GameFieldManager::getInstance().getUnitsOnPlane();
    // A group ends the check even when update is false. Then nothing flies, and no step is counted
    // and no loss is tested.
    if (!group.empty()) {
        if (placement.update) {
            unitsToAnimate(placement, group);
        }
        return;
    }
    // Before the step, which saves a survival game: the tablet is no part of a saved board.
    if (BonusManager::isBonusTablet(*placement.unit)) {
        UnitsManager::removeUnit(placement.unit);
    }
    GameArea::newPanelCommand(Constants::UPDATE_STEPS);
    // A merge in flight will still free tiles: a group of three loses three units and leaves at
    // most one.
    if (boardFull && !isMergeUnderWay()) {
        GameArea::getInstance().loseLevel();
    }
}

void GameMediator::unitsToAnimate(const Placement& target, const Units& group) {
    SoundFX::removeSoundByID(SoundsRepository::ASSET_SOUND_PUTBACTERIA);
    // The members' callbacks share this record, which lives until the last of them is gone. If the
    // level has finished, animateUnits starts no flight and the record is simply dropped.
    const auto merge =
        std::make_shared<Merge>(Merge{target.unit, target.tile, static_cast<int>(group.size())});
    for (const UnitPtr& member : group) {
        animateUnits(member, merge);
    }
}

void GameMediator::animateUnits(const UnitPtr& member, const std::shared_ptr<Merge>& merge) {
    if (!global().isLevelFinish()) {
        SoundFX::play(SoundsRepository::ASSET_SOUND_EVOLUTION);
        tweening(member, merge);
        GameFieldManager::getInstance().clearColoredTiles();
    }
}

// The callback owns the member and the record, so both outlast the flight even if the board lets
// go of the unit.
void GameMediator::tweening(const UnitPtr& member, const std::shared_ptr<Merge>& merge) {
    fly(*member, Unit::Flight::Merging, merge->tile->position(),
        {this, [this, member, merge] { completeTween(member, *merge); }});
}

void GameMediator::completeTween(const UnitPtr& member, Merge& merge) {
    UnitsManager::removeUnit(member);
    // In a group of four, the first three arrivals only remove their unit. The fourth brings
    // arrived to 4 and goes on to place the result.
    if (++merge.arrived < merge.size) {
        return;
    }
    // Placing the result may count a step, which saves; the payment saves again.
    const StorageDataManager::OneWrite oneWrite;
    const UnitPtr result = placeNextGrade(merge.target, merge.tile);
    // Paid last: a win found while placing adds this unit's score by itself.
    ScoreManager::getInstance().setScoreForUnit(result->name, merge.tile->position(), merge.size);
    GameFieldManager::getInstance().updateField();
}

bool GameMediator::isMergeUnderWay() const {
    return std::ranges::any_of(model_->arrUnitsOnField, [](const UnitPtr& unit) {
        return unit->flight == Unit::Flight::Merging;
    });
}

// The tile is handed over as the flight starts, not on arrival, so the field's records run ahead
// of the screen for 0.4 seconds.
void GameMediator::moveUnitToTile(const Placement& move) {
    tweeningDynamic(*move.unit, move.tile->position());
    GameFieldManager& field = GameFieldManager::getInstance();
    field.clearColoredTiles();
    field.handOverTile(move.unit, move.tile);
}

void GameMediator::tweeningDynamic(Unit& unit, Point goal) {
    fly(unit, Unit::Flight::Wandering, goal, {&unit, [&unit] { completeTweenDynamic(unit); }});
}

void GameMediator::completeTweenDynamic(Unit& unit) {
    unit.flight = Unit::Flight::None;
    GameFieldManager::getInstance().updateField();
}

// The angry unit goes on the tile that the removed unit still names, so the removal must leave
// thisTile in place.
void GameMediator::transformClosedUnit(const UnitPtr& unit) {
    if (global().isLevelFinish()) {
        return;
    }
    UnitsManager::removeUnit(unit, false);
    const UnitPtr angry = UnitsManager::transformToStatic();
    GameFieldManager::getInstance().setAfterGradation(angry, unit->thisTile);
    ParticleManager::getInstance().addParticleOnObject(*angry);
    SoundFX::play(SoundsRepository::ASSET_SOUND_EVOLUTION);
}

}  // namespace game
