/*
 * Tells which tiles of an expected board show their unit lying still, by comparing names, parents
 * and positions among the visible objects.
 */
#include "scenarios/resting_units.h"

#include <algorithm>
#include <map>

#include "pilot/sighting.h"

using namespace platform;

namespace support {

std::set<std::string> tilesWithUnitAtRest(const Record& board) {
    const std::vector<pilot::Sighting> seen = pilot::visibleObjects();
    // Tiles and the units on the board share the board's layer.
    std::map<std::string_view, Point> tiles;
    const Sprite* layer = nullptr;
    for (const pilot::Sighting& each : seen) {
        if (each.object->name.ends_with("_tile")) {
            tiles.emplace(each.object->name, each.object->position());
            // Stays null when no tile is visible; the map is then empty too, and the result is an
            // empty set.
            layer = each.object->parent();
        }
    }
    std::set<std::string> resting;
    for (const auto& [tile, unit] : board) {
        const auto place = tiles.find(tile);
        // The lookup must be tested first, since place->second is read inside. A unit still on its
        // way has another position and doesn't count.
        const bool lies = place != tiles.end() &&
                          std::ranges::any_of(seen, [&, &unit = unit](const pilot::Sighting& each) {
                              return each.object->parent() == layer &&
                                     each.object->name == unit.text() &&
                                     each.object->position() == place->second;
                          });
        if (lies) {
            resting.insert(tile);
        }
    }
    return resting;
}

}  // namespace support
