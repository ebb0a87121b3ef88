/*
 * Answers questions about units from one constant table and builds their views. getUnitInfoById
 * does the search; the view factory uses it to turn away unknown identifiers, and kindOf and
 * isStatic build on it to tell a unit's kind. The pointers and the span handed out lead into that
 * table, so they stay valid while the program runs.
 */
#include "game/data/game_units_repository.h"

#include <algorithm>

#include "game/data/constants.h"
#include "game/ui/assets.h"

namespace game {

namespace {

using Ids = GameUnitsRepository;

// A unit missing from this table gets no view, has no kind, and makes a saved board that holds it
// fail its check.
constexpr GameUnitVO kCatalogue[] = {
    {Ids::UNITSTATIC_GOOD_1, Constants::UNIT_STATIC_GOOD},
    {Ids::UNITSTATIC_GOOD_2, Constants::UNIT_STATIC_GOOD},
    {Ids::UNITSTATIC_GOOD_3, Constants::UNIT_STATIC_GOOD},
    {Ids::UNITSTATIC_GOOD_4, Constants::UNIT_STATIC_GOOD},
    {Ids::UNITSTATIC_GOOD_5, Constants::UNIT_STATIC_GOOD},
    {Ids::UNITSTATIC_GOOD_6, Constants::UNIT_STATIC_GOOD},
    {Ids::UNITSTATIC_GOOD_7, Constants::UNIT_STATIC_GOOD},
    {Ids::UNITSTATIC_ANGRY_1, Constants::UNIT_STATIC_ANGRY},
    {Ids::UNITSTATIC_ANGRY_2, Constants::UNIT_STATIC_ANGRY},
    {Ids::UNITSTATIC_ANGRY_3, Constants::UNIT_STATIC_ANGRY},
    {Ids::UNITSTATIC_ANGRY_4, Constants::UNIT_STATIC_ANGRY},
    {Ids::UNITSTATIC_ANGRY_5, Constants::UNIT_STATIC_ANGRY},
    {Ids::UNITDYNAMIC, Constants::UNIT_DYNAMIC},
    {Ids::UNITBONUS_TABLET, Constants::UNIT_BONUS},
    {Ids::UNITBONUS_POISON, Constants::UNIT_BONUS},
};

}  // namespace

std::span<const GameUnitVO> GameUnitsRepository::catalogue() {
    return kCatalogue;
}

const GameUnitVO* GameUnitsRepository::getUnitInfoById(std::string_view id) {
    const auto* found = std::ranges::find(kCatalogue, id, &GameUnitVO::id);
    return found != std::end(kCatalogue) ? found : nullptr;
}

UnitPtr GameUnitsRepository::getElementMcById(std::string_view id) {
    if (!getUnitInfoById(id)) {
        return nullptr;
    }
    // For "UnitDynamic" the textures asked for are those of "AssetUnitDynamic".
    auto unit = std::make_shared<Unit>(Assets::getTextures("Asset" + std::string(id)));
    unit->name = id;
    return unit;
}

std::string_view GameUnitsRepository::kindOf(std::string_view id) {
    const GameUnitVO* info = getUnitInfoById(id);
    return info ? info->type : std::string_view();
}

bool GameUnitsRepository::isStatic(std::string_view id) {
    const std::string_view kind = kindOf(id);
    return kind == Constants::UNIT_STATIC_GOOD || kind == Constants::UNIT_STATIC_ANGRY;
}

}  // namespace game
