#pragma once

#include "game/view/unit.h"

namespace game {

/// The fewest units that merge.
inline constexpr int kSmallestGroup = 3;

/// Whether two things stand on one tile or on tiles that share an edge.
bool areNeighbours(const platform::DisplayObject& a, const platform::DisplayObject& b);

/// The units of `field` that match `centre` and lie at most two steps from it, each step through a
/// matching unit. A static unit finds itself too. Units in flight are passed over.
///
/// Around a tablet there can be several identifiers: the most numerous is kept, and of equally
/// numerous ones the first in text order.
Units gatherMatches(const Unit& centre, const Units& field);

/// Those of the units that touch another of them, when they are enough to merge; else none.
Units getCloseUnits(const Units& units);

}  // namespace game
