#include "game/data/vo/saved_game.h"

using namespace platform;

namespace game {

namespace {

std::optional<int> readInteger(const Value& value) {
    return value.isNumber() ? std::optional(value.toInt()) : std::nullopt;
}

BonusRecord readBonuses(const Value& stored) {
    BonusRecord bonuses;
    for (const auto& [id, bonus] : stored.record()) {
        bonuses[id] = {.count = readInteger(bonus["count"]),
                       .taked = bonus["taked"] == Value(true)};
    }
    return bonuses;
}

Record toRecord(const BonusRecord& bonuses) {
    Record stored;
    for (const auto& [id, bonus] : bonuses) {
        Record entry{{"count", bonus.count.value_or(0)}};
        if (bonus.taked) {
            entry.set("taked", true);
        }
        stored.set(id, std::move(entry));
    }
    return stored;
}

std::optional<FieldElements> readField(const Value& stored) {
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

SavedGame SavedGame::readFrom(const Record& store) {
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
    if (fieldElems) {
        store.set("fieldElems", toList(*fieldElems));
    }
}

}  // namespace game
