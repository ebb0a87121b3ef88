/*
 * Checks a stored game, turns it into a SavedGame and writes one back. The rules on ranges, known
 * units and distinct tiles are in isPossible; readFrom does not repeat them, so a record should
 * pass there before it is read. Reading and writing mirror each other through pairs of helpers,
 * one for bonuses and one for the board, and a key renamed on one side must be renamed on the
 * other and in the check.
 */
#include "game/data/vo/saved_game.h"

#include <cmath>
#include <limits>
#include <set>

#include "game/data/game_proxy.h"
#include "game/data/game_units_repository.h"
#include "game/data/vo/location_vo.h"

using namespace platform;

namespace game {

namespace {

/// A score, an amount of money, a step count or a number of charges.
bool isCount(const Value& value) {
    if (value.isAbsent()) {
        return true;
    }
    // The -1 sends any value that is not a number into the same refusal as a negative one. The
    // upper bound matters because these values are read into int later.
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
        // A single unknown bonus refuses the whole record, while an empty record of bonuses
        // passes.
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
    if (!value.isList()) {
        return false;
    }
    // Each unit takes a tile of its own from this set, so there cannot be more than tiles.
    std::set<std::string> freeTiles = tilesOf(configuration.fieldSize());
    for (const Value& element : value.list()) {
        const Value& unit = element["uid"];
        const Value& tile = element["tid"];
        // The order matters: text() is asked for after isText(), and a tile name is used up last,
        // once the unit is known to be good.
        if (!unit.isText() || !GameUnitsRepository::getUnitInfoById(unit.text()) ||
            !tile.isText() || freeTiles.erase(tile.text()) == 0) {
            return false;
        }
    }
    return true;
}

std::optional<int> readInteger(const Value& value) {
    // Empty for a missing number, so that a caller can tell it from a stored 0.
    return value.isNumber() ? std::optional(value.toInt()) : std::nullopt;
}

BonusRecord readBonuses(const Value& stored) {
    BonusRecord bonuses;
    for (const auto& [id, bonus] : stored.record()) {
        // A missing count stays empty here instead of becoming 0. For the flag, absence reads as
        // false, which is what toRecord relies on when it leaves the key out.
        bonuses[id] = {.count = readInteger(bonus["count"]),
                       .taked = bonus["taked"] == Value(true)};
    }
    return bonuses;
}

Record toRecord(const BonusRecord& bonuses) {
    Record stored;
    for (const auto& [id, bonus] : bonuses) {
        // A count that was never known is stored as 0, so after a save it can no longer be told
        // from a real 0.
        Record entry{{"count", bonus.count.value_or(0)}};
        if (bonus.taked) {
            entry.set("taked", true);
        }
        stored.set(id, std::move(entry));
    }
    return stored;
}

std::optional<FieldElements> readField(const Value& stored) {
    // No board and an empty board are different results: the first gives nullopt, the second an
    // empty list.
    if (!stored.isList()) {
        return std::nullopt;
    }
    FieldElements field;
    for (const Value& element : stored.list()) {
        field.push_back({element["uid"].text(), element["tid"].text()});
    }
    return field;
}

List toList(const FieldElements& field) {
    List stored;
    for (const auto& [uid, tid] : field) {
        stored.emplace_back(Record{{"uid", uid}, {"tid", tid}});
    }
    return stored;
}

}  // namespace

bool SavedGame::isPossible(const Record& store, const LocationVO& configuration) {
    return isLevel(store["level"]) && isCount(store["score"]) && isCount(store["money"]) &&
           isCount(store["steps"]) && isBonusStock(store["bonuses"]) &&
           isBoard(store["fieldElems"], configuration) && isFlag(store["companyCompleted"]);
}

SavedGame SavedGame::readFrom(const Record& store) {
    // An absent number becomes 0, so a record with fewer keys still gives a full set of values.
    return {.level = store["level"].text(),
            .score = readInteger(store["score"]).value_or(0),
            .money = readInteger(store["money"]).value_or(0),
            .steps = readInteger(store["steps"]).value_or(0),
            .bonuses = readBonuses(store["bonuses"]),
            .fieldElems = readField(store["fieldElems"])};
}

void SavedGame::writeTo(Record& store) const {
    store.set("level", level);
    store.set("score", score);
    store.set("money", money);
    store.set("steps", steps);
    store.set("bonuses", toRecord(bonuses));
    // Without a board the key is not touched, so a board already in the store stays there. Other
    // keys that are not set here, such as "companyCompleted", also keep their values.
    if (fieldElems) {
        store.set("fieldElems", toList(*fieldElems));
    }
}

}  // namespace game
