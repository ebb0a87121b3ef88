/*
 * Finds the units that could merge around a given one, and sorts out those that really touch. Both
 * searches rest on the same distance test, while gatherMatches also asks for units at rest that
 * match. They only read the units they are given and return new lists, so the caller decides what
 * to do with a group.
 */
#include "game/controller/merge_search.h"

#include "game/data/game_proxy.h"
#include "game/utils/game_utils.h"

using namespace platform;

namespace game {

namespace {

/// Between the pitch of the tiles and their diagonal.
constexpr double kCheckDist = 135;

bool areLinked(const Unit& a, const Unit& b) {
    return a.atRest() && b.atRest() && areNeighbours(a, b) && GameProxy::isUnitSame(a, b);
}

}  // namespace

bool areNeighbours(const DisplayObject& a, const DisplayObject& b) {
    return GameUtils::getDistance(a, b) < kCheckDist;
}

Units gatherMatches(const Unit& centre, const Units& field) {
    Units firstStep;
    std::ranges::copy_if(field, std::back_inserter(firstStep),
                         [&](const UnitPtr& unit) { return areLinked(centre, *unit); });
    // Grouped by name, because a centre that matches several identifiers can gather units that do
    // not match each other.
    ByName<Units> gathered;
    for (const UnitPtr& unit : field) {
        if (std::ranges::any_of(firstStep,
                                [&](const UnitPtr& link) { return areLinked(*link, *unit); })) {
            gathered[unit->name].push_back(unit);
        }
    }
    // Of equally large groups max_element gives the first in the map's order. With nothing
    // gathered it gives end, hence the check below.
    const auto largest = std::ranges::max_element(
        gathered, {}, [](const auto& entry) { return entry.second.size(); });
    return largest != gathered.end() ? largest->second : Units();
}

Units getCloseUnits(const Units& units) {
    const auto touchesAnother = [&](const UnitPtr& unit) {
        return std::ranges::any_of(units, [&](const UnitPtr& other) {
            // Positions are compared so that a unit does not count as its own neighbour, its
            // distance to itself being 0.
            return unit->position() != other->position() && areNeighbours(*unit, *other);
        });
    };
    Units close;
    std::ranges::copy_if(units, std::back_inserter(close), touchesAnother);
    return std::ssize(close) >= kSmallestGroup ? close : Units();
}

}  // namespace game
