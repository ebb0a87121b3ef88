// The field manager's upkeep of the tiles: their records and their colours.

#include "game/controller/game_field_manager.h"
#include "game/data/game_units_repository.h"
#include "game/utils/game_utils.h"

using namespace platform;

namespace game {

namespace {

constexpr double kOccupancyRadius = 25;

// How far a touch may stray, from the field container's origin and from its size, before the
// highlight goes out.
constexpr Point kTopLeftMargin{50, 40};
constexpr Point kBottomRightMargin{40, 50};

// The frames of a tile. Those of the good units follow the highlight, by grade.
constexpr int kPlainFrame = 0;
constexpr int kHighlightFrame = 1;
constexpr int kAngryFrame = 9;

int frameUnder(std::string_view unitId) {
    const std::string_view kind = GameUnitsRepository::kindOf(unitId);
    if (kind == Constants::UNIT_STATIC_GOOD) {
        return kHighlightFrame + GameUnitsRepository::gradeOf(unitId);
    }
    const bool angry = kind == Constants::UNIT_STATIC_ANGRY || kind == Constants::UNIT_DYNAMIC;
    return angry ? kAngryFrame : kPlainFrame;
}

}  // namespace

void GameFieldManager::updateField() {
    lastTileColored_ = {};
    for (const TilePtr& tile : model_.arrTiles) {
        tile->setCurrentFrame(kPlainFrame);
        model_.stateOf(*tile) = {};
    }
    for (const UnitPtr& unit : model_.arrUnitsOnField) {
        if (const TilePtr tile = tileOccupiedBy(*unit)) {
            model_.stateOf(*tile) = {Constants::STATE_BUSY, unit};
            setTileColor(tile.get(), unit->name);
        }
    }
}

TilePtr GameFieldManager::tileOccupiedBy(const Unit& unit) const {
    if (unit.flight != Unit::Flight::Merging) {
        return unit.thisTile;
    }
    // A member of a merge only passes over a tile, and must not hide the unit that stays there.
    const auto below = std::ranges::find_if(model_.arrTiles, [&](const TilePtr& tile) {
        return GameUtils::isObjectsIsCrossing(unit, *tile, kOccupancyRadius) &&
               model_.isFree(*tile);
    });
    return below != model_.arrTiles.end() ? *below : nullptr;
}

TilePtr GameFieldManager::getTileById(std::string_view name) const {
    const auto found = std::ranges::find(model_.arrTiles, name, &Tile::name);
    return found != model_.arrTiles.end() ? *found : nullptr;
}

void GameFieldManager::setTileColor(Tile* tile, std::string_view key) {
    if (lastTileColored_ && model_.isFree(*lastTileColored_)) {
        lastTileColored_->setCurrentFrame(kPlainFrame);
    }
    if (!tile) {
        return;
    }
    if (key != Constants::COLOR_UNDER) {
        tile->setCurrentFrame(frameUnder(key));
    } else if (model_.isFree(*tile)) {
        lastTileColored_ = tile;
        tile->setCurrentFrame(kHighlightFrame);
    }
}

void GameFieldManager::setTileWhiteWithUnderUnit(const Unit& unit) {
    for (const TilePtr& tile : model_.arrTiles) {
        if (GameUtils::isObjectsIsCrossing(unit, *tile)) {
            setTileColor(tile.get(), Constants::COLOR_UNDER);
        }
    }
}

void GameFieldManager::checkMouseOutOfField(Point point) {
    const Rect field = model_.fieldContainer()->localBounds();
    if (point.x < -kTopLeftMargin.x || point.x > field.width - kBottomRightMargin.x ||
        point.y < -kTopLeftMargin.y || point.y > field.height - kBottomRightMargin.y) {
        setTileColor(nullptr);
    }
}

void GameFieldManager::clearColoredTiles() {
    for (const TilePtr& tile : model_.arrTiles) {
        const UnitPtr& unit = model_.stateOf(*tile).unit;
        if (unit && unit->isMoving()) {
            tile->setCurrentFrame(kPlainFrame);
        }
    }
}

}  // namespace game
