// The units manager's rules about single units: grades, removal and the win condition.

#include <algorithm>

#include "game/controller/game_field_manager.h"
#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/data/game_units_repository.h"
#include "platform/core/strings.h"
#include "platform/tween/tweener.h"

using namespace platform;

namespace game {

namespace {

/// The identifier that many grades higher; nothing beyond the top grade and for other units.
std::optional<std::string> gradesAbove(std::string_view id, int grades) {
    if (!GameUnitsRepository::isStatic(id)) {
        return std::nullopt;
    }
    // Only the last character is raised, so grades have to be a single digit: an identifier ending
    // in 3 becomes one ending in 4. The repository then decides whether that grade exists.
    std::string higher(id);
    higher.back() = static_cast<char>(higher.back() + grades);
    return GameUnitsRepository::isStatic(higher) ? std::optional(higher) : std::nullopt;
}

}  // namespace

bool UnitsManager::isBonus(std::string_view id) {
    return contains(id, "Bonus");
}

bool UnitsManager::isUnitCorrectToClone(std::string_view id) {
    // Asks for two grades above: were 5 the top, 3 would pass and 4 would not. Units without
    // grades always pass.
    return !GameUnitsRepository::isStatic(id) || gradesAbove(id, 2);
}

UnitPtr UnitsManager::getNextGradation(const UnitPtr& unit) {
    const auto next = gradesAbove(unit->name, 1);
    // At the top grade the caller gets the same pointer back, not a copy.
    return next ? GameUnitsRepository::getElementMcById(*next) : unit;
}

UnitPtr UnitsManager::transformToStatic(int grade) {
    return GameUnitsRepository::getElementMcById(std::string(Constants::UNIT_ANGRY) +
                                                 std::to_string(grade));
}

void UnitsManager::removeUnit(const UnitPtr& unit, bool updateField) {
    // A null unit is allowed and only updates the field.
    if (unit) {
        std::erase(gameProxy().arrUnitsOnField, unit);
        tweens().cancel(*unit);
        unit->flight = Unit::Flight::None;
        unit->removeFromParent();
    }
    if (updateField) {
        GameFieldManager::getInstance().updateField();
    }
}

bool UnitsManager::isConditionCompleted() {
    const Units& units = gameProxy().arrUnitsOnField;
    const auto& conditions = location().arrWinCondition();
    // Without conditions the loop below would leave `completed` true and win the level at once.
    if (conditions.empty() || units.empty() || gameProxy().isSurvival()) {
        return false;
    }
    bool completed = true;
    int total = 0;
    for (const WinCondition& condition : conditions) {
        const auto count = static_cast<int>(std::ranges::count_if(
            units, [&](const UnitPtr& unit) { return contains(unit->name, condition.uid); }));
        // The loop goes on after a failed condition because the panel needs the whole total. If 2
        // of one kind and 1 of another are wanted, a board with 1 and 3 shows 4 but is not
        // complete.
        completed = completed && count >= condition.count;
        total += count;
    }
    GameArea::newPanelCommand(Constants::UPDATE_CONDITION_COUNT, total);
    return completed;
}

bool UnitsManager::isFinishUnit(std::string_view id) {
    // `isStatic` is needed because `gradesAbove` also gives nothing for units without grades, such
    // as bonuses.
    return !gameProxy().isSurvival() && GameUnitsRepository::isStatic(id) && !gradesAbove(id, 1);
}

}  // namespace game
