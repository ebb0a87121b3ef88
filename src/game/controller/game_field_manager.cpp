/*
 * Puts units and bonuses on the board and runs the turn of the dynamic units after a drop. Units
 * are placed through recordUnit, which makes the new one current, and the search for a group
 * starts from the current unit. A dropped unit is therefore recorded first, then announced, then
 * the dynamic units move, and last the next unit is asked for. The tile records, the list of units
 * and thisTile describe one board and must agree.
 */
#include "game/controller/game_field_manager.h"

#include "game/controller/bonus_manager.h"
#include "game/controller/levels_manager.h"
#include "game/controller/merge_search.h"
#include "game/controller/storage_data_manager.h"
#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/data/game_units_repository.h"
#include "game/data/vo/placement.h"
#include "game/utils/game_utils.h"

using namespace platform;

namespace game {

namespace {

constexpr double kDropRadius = 70;
/// A dynamic unit turns angry on this many turns in a row without a free neighbour.
constexpr int kTurnsUntilTrapped = 2;

bool isWithinDrop(const Unit& unit, const Tile& tile) {
    return GameUtils::isObjectsIsCrossing(unit, tile, kDropRadius);
}

}  // namespace

void GameFieldManager::checkUnitsOnField(const UnitPtr& unit) {
    // Set before the branch, since dropBonus reads it after a tile to see whether a tablet has
    // become a copy.
    currUnit_ = unit;
    if (UnitsManager::isBonus(unit->name)) {
        dropBonus(unit);
    } else {
        dropUnit(unit);
    }
}

void GameFieldManager::dropUnit(const UnitPtr& unit) {
    BonusManager::updateBonusesValue(PropertySet::Empty());
    // The first free tile in the list's order wins, not the nearest one.
    const auto tile = std::ranges::find_if(model_.arrTiles, [&](const TilePtr& candidate) {
        return isWithinDrop(*unit, *candidate) && model_.isFree(*candidate);
    });
    if (tile == model_.arrTiles.end()) {
        returnUnitInQueue(unit);
        return;
    }
    recordUnit(unit, *tile);
    // The placement and the dynamic units' turn belong to one move, so saves are held until both
    // are done.
    LevelsManager::getInstance().holdSaves();
    facade().sendNotification(Constants::SET_UNIT_ON_TILE, Placement{unit, *tile});
    moveUnitsToRandomFreeTiles();
    LevelsManager::getInstance().releaseSaves();
    GameArea::newPanelCommand(Constants::CREATE_UNIT);
}

void GameFieldManager::dropBonus(const UnitPtr& bonus) {
    // A bonus changes the board, spends its charge and may pay, and each of these saves.
    const StorageDataManager::OneWrite oneWrite;
    bool offered = false;
    for (const TilePtr& tile : model_.arrTiles) {
        if (!isWithinDrop(*bonus, *tile)) {
            continue;
        }
        // A tile within reach counts even when the bonus had no effect on it; only a drop that
        // reaches no tile is handed to returnUnitInQueue.
        offered = true;
        BonusManager::getInstanse().useNewBonus(bonus, tile);
        // The poison gets one tile; a tablet goes on until its copy has become the current unit.
        if (!BonusManager::isBonusTablet(*currUnit_)) {
            break;
        }
    }
    if (!offered) {
        returnUnitInQueue(bonus);
        return;
    }
    facade().sendNotification(Constants::REMOVE_UNIT_IF_ON_NOT_FREE);
    UnitsManager::getInstance().updateUnitsBoard(bonus);
}

void GameFieldManager::checkUnitsOnFieldQuick(const UnitPtr& unit, const TilePtr& tile) {
    BonusManager::updateBonusesValue(PropertySet::Empty());
    // Recorded before the flight, so that the tile is already busy while the unit is on its way.
    // The caller must pass a free tile.
    recordUnit(unit, tile);
    facade().sendNotification(Constants::SET_UNIT_ON_TILE_QUICK, Placement{unit, tile});
    GameArea::newPanelCommand(Constants::CREATE_UNIT);
}

void GameFieldManager::returnUnitInQueue(const UnitPtr& unit) {
    facade().sendNotification(Constants::REMOVE_UNIT_IF_ON_NOT_FREE);
    if (UnitsManager::getInstance().isQueued(*unit)) {
        GameArea::newPanelCommand(Constants::RETURN_UNIT, unit);
    }
}

void GameFieldManager::setAfterGradation(const UnitPtr& unit, const TilePtr& tile) {
    recordUnit(unit, tile);
    facade().sendNotification(Constants::SET_UNIT_ON_TILE, Placement{unit, tile});
}

void GameFieldManager::setStartUnitsOnField(const FieldElements& elements) {
    for (const auto& [uid, tid] : elements) {
        const TilePtr tile = getTileById(tid);
        const UnitPtr unit = GameUnitsRepository::getElementMcById(uid);
        // recordUnit marks the tile busy, so of two entries for one tile the first wins. No
        // placement is announced for these units.
        if (tile && unit && model_.isFree(*tile) && !UnitsManager::isBonus(uid)) {
            recordUnit(unit, tile);
            unit->setPosition(tile->position());
        }
    }
    updateField();
}

// Call it once for a unit that joins the board: it appends to the list without looking for the
// unit there, so a second call would list it twice.
void GameFieldManager::recordUnit(const UnitPtr& unit, const TilePtr& tile) {
    currUnit_ = unit;
    unit->centerPivot();
    unit->thisTile = tile;
    model_.fieldContainer()->addChild(unit);
    model_.stateOf(*tile) = {Constants::STATE_BUSY, unit};
    model_.arrUnitsOnField.push_back(unit);
}

Units GameFieldManager::getUnitsOnPlane() {
    // Kept apart, since making the copy changes the current unit through recordUnit.
    const UnitPtr centre = currUnit_;
    Units kept = gatherMatches(*centre, model_.arrUnitsOnField);
    if (BonusManager::isBonusTablet(*centre) && !kept.empty()) {
        // The copy takes the identifier of the first unit found and joins the group; when it is
        // refused, the group stays as found.
        if (UnitPtr copy = BonusManager::getInstanse().turnTabletInto(centre, kept.front()->name)) {
            kept.push_back(std::move(copy));
        }
    }
    return getCloseUnits(kept);
}

void GameFieldManager::moveUnitsToRandomFreeTiles() {
    updateField();
    // Noted first: a unit that turns angry during the turn becomes the current unit.
    const UnitPtr placed = currUnit_;
    // A copy, since a trapped unit leaves the list during the turn.
    for (const UnitPtr& unit : Units(model_.arrUnitsOnField)) {
        if (unit->name == GameUnitsRepository::UNITDYNAMIC &&
            unit->flight != Unit::Flight::Placing) {
            takeTurn(unit, unit == placed);
        }
    }
}

// Blocked on two turns in a row, stopedCount goes 0, 1, 2 and the unit is transformed. A free
// neighbour in between sets it back to 0, so blocked, free, blocked ends at 1. A unit just placed
// is counted too, but does not move.
void GameFieldManager::takeTurn(const UnitPtr& dynamicUnit, bool justPlaced) {
    if (const TilePtr tile = getRandomFreeTile(*dynamicUnit)) {
        dynamicUnit->stopedCount = 0;
        if (!justPlaced) {
            facade().sendNotification(Constants::MOVE_UNIT_TO_TILE, Placement{dynamicUnit, tile});
        }
    } else if (++dynamicUnit->stopedCount >= kTurnsUntilTrapped) {
        facade().sendNotification(Constants::TRANSFORM_CLOSED_UNIT, dynamicUnit);
    }
}

TilePtr GameFieldManager::getRandomFreeTile(const Unit& unit) {
    std::vector<TilePtr> candidates;
    for (const TilePtr& tile : model_.arrTiles) {
        if (areNeighbours(*unit.thisTile, *tile) && model_.isFree(*tile)) {
            candidates.push_back(tile);
        }
    }
    return candidates.empty() ? nullptr : GameUtils::pickRandom(candidates);
}

// thisTile is changed last, because the old tile is found through it. That tile loses its unit but
// keeps its busy state, so it does not yet count as free.
void GameFieldManager::handOverTile(const UnitPtr& unit, const TilePtr& tile) {
    model_.stateOf(*unit->thisTile).unit.reset();
    model_.stateOf(*tile) = {Constants::STATE_BUSY, unit};
    unit->thisTile = tile;
}

}  // namespace game
