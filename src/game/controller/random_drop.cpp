/*
 * Chooses the next unit for the queue by comparing a random number with the p of each drop entry.
 * dropCandidates does the comparison without any randomness of its own, so the same draw, entries
 * and field give the same list. getRandomedElementId supplies the draw and then picks one name
 * from that list.
 */
#include "game/controller/random_drop.h"

#include <cmath>
#include <limits>

#include "game/data/constants.h"
#include "game/data/game_units_repository.h"
#include "game/utils/game_utils.h"

using namespace platform;

namespace game {

namespace {

constexpr std::string_view kExceptions[] = {GameUnitsRepository::UNITSTATIC_GOOD_3,
                                            GameUnitsRepository::UNITSTATIC_GOOD_4};

bool isSameUnitOnField(std::string_view id, const Units& field) {
    return std::ranges::find(field, id, &Unit::name) != field.end();
}

bool checkHightUnits(std::string_view id, const Units& field) {
    const std::string_view kind = GameUnitsRepository::kindOf(id);
    if (kind == Constants::UNIT_BONUS) {
        return !field.empty();
    }
    return !GameUtils::isElementInArray(id, kExceptions) || isSameUnitOnField(id, field);
}

}  // namespace

std::vector<std::string> dropCandidates(std::span<const ChanceDrop> drops, int r,
                                        const Units& field) {
    if (drops.empty()) {
        // Keeps the result from being empty, and the call of front below valid.
        return {std::string(GameUnitsRepository::UNITSTATIC_GOOD_1)};
    }
    std::vector<std::string> candidates;
    // If the loop passes over every entry, this first one remains and is the sole candidate.
    const ChanceDrop* nearest = &drops.front();
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const ChanceDrop& drop : drops) {
        if (drop.p == 0 || !checkHightUnits(drop.id, field)) {
            continue;
        }
        // With r 30 and entries A and B both at p 40, A becomes the nearest and B is listed here,
        // giving B, A. A later C at p 25 replaces A but leaves B, giving B, C.
        if (drop.p == nearest->p && drop.id != nearest->id) {
            candidates.push_back(drop.id);
        }
        const double away = std::abs(static_cast<double>(r) - drop.p);
        // Strictly nearer, so of entries at 20 and 40 for a draw of 30 the earlier one stays.
        if (away < nearestDistance) {
            nearest = &drop;
            nearestDistance = away;
        }
    }
    candidates.push_back(nearest->id);
    return candidates;
}

std::string getRandomedElementId(std::span<const ChanceDrop> drops, const Units& field) {
    return GameUtils::pickRandom(dropCandidates(drops, chance().below(kDrawRange), field));
}

}  // namespace game
