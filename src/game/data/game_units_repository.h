#pragma once

#include <span>
#include <string_view>

#include "game/data/vo/game_unit_vo.h"
#include "game/view/unit.h"
#include "platform/core/run.h"

namespace game {

/// The catalogue of the fifteen units, and the factory of their views. It never changes, so its
/// operations need no instance.
class GameUnitsRepository final {
public:
    static constexpr std::string_view UNITSTATIC_GOOD_1 = "UnitStaticGood1";
    static constexpr std::string_view UNITSTATIC_GOOD_2 = "UnitStaticGood2";
    static constexpr std::string_view UNITSTATIC_GOOD_3 = "UnitStaticGood3";
    static constexpr std::string_view UNITSTATIC_GOOD_4 = "UnitStaticGood4";
    static constexpr std::string_view UNITSTATIC_GOOD_5 = "UnitStaticGood5";
    static constexpr std::string_view UNITSTATIC_GOOD_6 = "UnitStaticGood6";
    static constexpr std::string_view UNITSTATIC_GOOD_7 = "UnitStaticGood7";
    static constexpr std::string_view UNITSTATIC_ANGRY_1 = "UnitStaticAngry1";
    static constexpr std::string_view UNITSTATIC_ANGRY_2 = "UnitStaticAngry2";
    static constexpr std::string_view UNITSTATIC_ANGRY_3 = "UnitStaticAngry3";
    static constexpr std::string_view UNITSTATIC_ANGRY_4 = "UnitStaticAngry4";
    static constexpr std::string_view UNITSTATIC_ANGRY_5 = "UnitStaticAngry5";
    static constexpr std::string_view UNITDYNAMIC = "UnitDynamic";
    static constexpr std::string_view UNITBONUS_TABLET = "UnitBonusTablet";
    static constexpr std::string_view UNITBONUS_POISON = "UnitBonusPoison";

    explicit GameUnitsRepository(platform::RunKey /*key*/) {}

    static GameUnitsRepository& getInstance() { return platform::perRun<GameUnitsRepository>(); }

    static std::span<const GameUnitVO> catalogue();
    /// Null for an identifier outside the catalogue.
    static const GameUnitVO* getUnitInfoById(std::string_view id);
    /// A new unit; null for an identifier outside the catalogue.
    static UnitPtr getElementMcById(std::string_view id);

    /// The unit's kind; empty for an identifier outside the catalogue.
    static std::string_view kindOf(std::string_view id);
    /// A good or an angry unit: one that can merge.
    static bool isStatic(std::string_view id);
    /// The last character of a static unit's identifier.
    static int gradeOf(std::string_view id) { return id.back() - '0'; }
};

}  // namespace game
