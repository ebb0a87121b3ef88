#pragma once

#include <optional>

#include "game/data/vo/level_vo.h"
#include "platform/core/value.h"

namespace game {

class LocationVO;

/// The stock of one bonus, as it is saved.
struct SavedBonus {
    std::optional<int> count;
    /// The configured grant has been given.
    bool taked = false;
};
using BonusRecord = ByName<SavedBonus>;

/// What a restart of the level goes back to.
struct LevelStartSnapshot {
    int money = 0;
    int score = 0;
    BonusRecord bonuses;
};

/// The record of a campaign or of a survival game.
struct SavedGame {
    std::string level;
    int score = 0;
    int money = 0;
    int steps = 0;
    BonusRecord bonuses;
    /// Without one, writing leaves the store's board as it is.
    std::optional<FieldElements> fieldElems;

    /// Whether a store holds a record that the game could have written under this configuration.
    /// Keys may be missing, since an older game wrote fewer; one that is there has the kind and the
    /// range the game gives it: whole numbers from 0, bonuses that exist, and a board of known
    /// units on distinct tiles of this field. A full board passes: older games saved one, and it
    /// reads as a fresh start.
    static bool isPossible(const platform::Record& store, const LocationVO& configuration);
    /// Takes any content: a value of the wrong kind reads as missing.
    static SavedGame readFrom(const platform::Record& store);
    /// Leaves the store's other keys alone.
    void writeTo(platform::Record& store) const;
};

}  // namespace game
