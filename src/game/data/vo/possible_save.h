#pragma once

#include "game/data/vo/location_vo.h"
#include "platform/core/value.h"

namespace game {

/// Whether a campaign or survival record is one that the game could have written under this
/// configuration. Keys may be missing, since an older game wrote fewer; one that is there has the
/// kind and the range the game gives it: whole numbers from 0, bonuses that exist, and a board of
/// known units on distinct tiles of this field, no more of them than it has tiles. A full board
/// passes: older games saved one, and it reads as a fresh start.
bool isPossibleSave(const platform::Record& store, const LocationVO& configuration);

}  // namespace game
