/*
 * Decides whether a stored record fits the game's rules, without changing it. isPossibleSave runs
 * one small check for each key and stops at the first that fails. An absent key passes its check,
 * so an empty record passes as a whole. The board check is the one that needs the configuration,
 * for the field's size and tile names.
 */
#include "game/data/vo/possible_save.h"

#include <cmath>
#include <limits>
#include <set>

#include "game/data/game_proxy.h"
#include "game/data/game_units_repository.h"

using namespace platform;

namespace game {

namespace {

/// A score, an amount of money, a step count or a number of charges.
bool isCount(const Value& value) {
    if (value.isAbsent()) {
        return true;
    }
    // A value of the wrong kind becomes -1 and fails the range test below with the negative ones.
    // NaN fails it too, 2.5 fails the truncation, and 2147483648 is one above the largest int.
    const double number = value.isNumber() ? value.toNumber() : -1;
    return number >= 0 && number <= std::numeric_limits<int>::max() && std::trunc(number) == number;
}

bool isFlag(const Value& value) {
    return value.isAbsent() || value.isFlag();
}

/// Any text: one that names no level of this configuration reads as the mode's first level.
bool isLevel(const Value& value) {
    return value.isAbsent() || value.isText();
}

bool isBonusStock(const Value& value) {
    if (value.isAbsent()) {
        return true;
    }
    if (!value.isRecord()) {
        return false;
    }
    for (const auto& [id, bonus] : value.record()) {
        const bool known = id == GameUnitsRepository::UNITBONUS_POISON ||
                           id == GameUnitsRepository::UNITBONUS_TABLET;
        if (!known || !bonus.isRecord() || !isCount(bonus["count"]) || !isFlag(bonus["taked"])) {
            return false;
        }
    }
    return true;
}

std::set<std::string> tilesOf(const FieldSize& size) {
    std::set<std::string> tiles;
    for (int row = 0; row < size.h; ++row) {
        for (int column = 0; column < size.w; ++column) {
            tiles.insert(tileName(row, column));
        }
    }
    return tiles;
}

bool isBoard(const Value& value, const LocationVO& configuration) {
    if (value.isAbsent()) {
        return true;
    }
    if (!value.isList() || std::ssize(value.list()) > configuration.tileCount()) {
        return false;
    }
    std::set<std::string> freeTiles = tilesOf(configuration.fieldSize());
    for (const Value& element : value.list()) {
        const Value& unit = element["uid"];
        const Value& tile = element["tid"];
        // erase returns 0 both for a tile outside the field and for one already taken: of two
        // units on "0_2_tile" the first removes the name and the second is refused.
        if (!unit.isText() || !GameUnitsRepository::getUnitInfoById(unit.text()) ||
            !tile.isText() || freeTiles.erase(tile.text()) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool isPossibleSave(const Record& store, const LocationVO& configuration) {
    return isLevel(store["level"]) && isCount(store["score"]) && isCount(store["money"]) &&
           isCount(store["steps"]) && isBonusStock(store["bonuses"]) &&
           isBoard(store["fieldElems"], configuration) && isFlag(store["companyCompleted"]);
}

}  // namespace game
