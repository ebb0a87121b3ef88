#pragma once

#include <set>
#include <string>

#include "platform/core/value.h"

namespace support {

/// The tiles of a board, as the pilot's `state` gives it, whose unit the screen shows lying on the
/// tile itself. A unit on its way, in a merge, in a tapped unit's flight or in a dynamic unit's
/// move, lies on none, though the board may already, or still, give it a tile.
std::set<std::string> tilesWithUnitAtRest(const platform::Record& board);

}  // namespace support
