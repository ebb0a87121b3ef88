/*
 * Holds the board in three places: the tile list, a record for each tile under its name, and the
 * units on the field. createTilesField makes the tiles and their records and needs locationVO to
 * be set; the save methods read units back out of the records, and the clear methods empty them.
 * Frame events of the stage go out again as ticks on the model's own dispatcher. The matching
 * helpers compare units by identifier and catalogue kind.
 */
#include "game/data/game_proxy.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "game/core/events/game_events.h"
#include "game/data/game_elements_repository.h"
#include "game/data/game_units_repository.h"
#include "game/data/global.h"

using namespace platform;

namespace game {

bool GameProxy::isSurvival() const {
    return gameType == Constants::GAME_SURVIVAL || gameType == Constants::GAME_LOAD_SURVIVAL;
}

bool GameProxy::isContinued() const {
    return gameType == Constants::GAME_LOAD_COMPANY || gameType == Constants::GAME_LOAD_SURVIVAL;
}

// The reference is to the member itself: it turns null when clear() runs, and the next call here
// puts a new empty sprite behind it.
const std::shared_ptr<Sprite>& GameProxy::fieldContainer() {
    if (!fieldContainer_) {
        fieldContainer_ = std::make_shared<Sprite>();
    }
    return fieldContainer_;
}

void GameProxy::createTilesField() {
    const FieldSize size = locationVO->fieldSize();
    for (int row = 0; row < size.h; ++row) {
        for (int column = 0; column < size.w; ++column) {
            TilePtr tile =
                GameElementsRepository::getInstance().getGameElementMCByName("AssetGameItem");
            // The factory named the clip "AssetGameItem". stateOf finds records by name, so
            // without this line before it all tiles would share one record.
            tile->name = tileName(row, column);
            // Row 1, column 2 lands at x 240, y 120.
            tile->setPosition({kTilePitch * column, kTilePitch * row});
            tile->centerPivot();
            stateOf(*tile) = {};
            fieldContainer()->addChild(tile);
            arrTiles.push_back(std::move(tile));
        }
    }
}

FieldElements GameProxy::fieldElements() const {
    FieldElements elements;
    for (const auto& [tileName, record] : dicTilesStates) {
        if (record.unit) {
            elements.push_back({record.unit->name, tileName});
        }
    }
    return elements;
}

bool GameProxy::isFull(std::size_t unitCount) {
    return std::cmp_greater_equal(unitCount, location().tileCount());
}

FieldElements GameProxy::boardToSave() const {
    FieldElements elements = fieldElements();
    // On a field of 20 tiles, 20 units of which 3 are merging are saved as 17, while 19 units are
    // saved whole. The lookup below finds a unit because each element was just read from a record
    // that has one.
    if (isFull(elements.size())) {
        std::erase_if(elements, [this](const FieldElement& element) {
            return dicTilesStates.at(element.tid).unit->flight == Unit::Flight::Merging;
        });
    }
    return elements;
}

void GameProxy::startTimer() {
    global().gameStage->addEventListener(Stage::ENTER_FRAME, this, &GameProxy::onEnterFrame);
}

void GameProxy::stopTimer() {
    global().gameStage->removeEventListener(Stage::ENTER_FRAME, this, &GameProxy::onEnterFrame);
}

void GameProxy::onEnterFrame() {
    dispatcher.dispatchEvent(GameEvents(GameEvents::GAME_TIMER_TICK));
}

void GameProxy::clearBeforeNextLevel() {
    // The member is emptied before the first dispose, so code that a dispose sets off finds no
    // units here and cannot disturb the loop.
    for (const UnitPtr& unit : std::exchange(arrUnitsOnField, {})) {
        unit->dispose();
    }
    for (auto& [tileName, record] : dicTilesStates) {
        record = {};
    }
    unitTaked.reset();
    arrUnitsQueue.clear();
}

void GameProxy::clear() {
    stopTimer();
    clearBeforeNextLevel();
    fieldContainer()->dispose();
    fieldContainer_.reset();
    arrTiles.clear();
}

const ByName<std::string_view>& GameProxy::dicUnitsStates() {
    static const auto kinds = [] {
        ByName<std::string_view> byId;
        for (const auto& [id, type] : GameUnitsRepository::catalogue()) {
            byId.emplace(id, type);
        }
        return byId;
    }();
    return kinds;
}

bool GameProxy::isUnitSame(const Unit& a, const Unit& b) {
    const auto matches = [](const Unit& one, const Unit& other) {
        // Two tablets do not match, since the other unit must be static. Trying both orders lets
        // the tablet stand on either side.
        return (one.name == other.name || one.name == GameUnitsRepository::UNITBONUS_TABLET) &&
               GameUnitsRepository::isStatic(other.name);
    };
    return matches(a, b) || matches(b, a);
}

bool GameProxy::isUnitsSame(const Units& units) {
    // front() is read inside the test, which does not run for an empty list.
    return std::ranges::all_of(units, [&](const UnitPtr& unit) {
        return unit->name == units.front()->name && GameUnitsRepository::isStatic(unit->name);
    });
}

std::string_view GameProxy::getUnitsSameType(const Units& units) {
    for (const std::string_view kind :
         {Constants::UNIT_STATIC_ANGRY, Constants::UNIT_STATIC_GOOD}) {
        const auto isOfKind = [kind](const UnitPtr& unit) {
            return valueByName(dicUnitsStates(), unit->name) == kind;
        };
        if (std::ranges::all_of(units, isOfKind)) {
            return kind;
        }
    }
    return {};
}

GameProxy& gameProxy() {
    auto* model = facade().retrieveProxy<GameProxy>(GameProxy::NAME);
    if (!model) {
        throw std::logic_error("the game model has not been registered");
    }
    return *model;
}

LocationVO& location() {
    const auto& configuration = gameProxy().locationVO;
    if (!configuration) {
        throw std::logic_error("the level configuration has not been read");
    }
    return *configuration;
}

std::string tileName(int row, int column) {
    // Saves keep this text as the tile's identifier and are checked against it, so another format
    // would make stored boards fail.
    return fmt::format("{}_{}_tile", row, column);
}

}  // namespace game
