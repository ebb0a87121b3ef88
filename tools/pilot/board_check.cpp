/*
 * Checks the state of the running game against rules that its board has to keep, and reports the
 * complaint of the first one broken. One table holds at any moment of a game, even with units in
 * flight; the other holds only once the board has come to rest. The tests read the game's shared
 * objects directly and change nothing themselves.
 */
#include "pilot/board_check.h"

#include <algorithm>
#include <span>

#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"

using namespace game;

namespace pilot {
namespace {

constexpr std::size_t kQueueLength = 4;

// The test returns true when all is well, while the complaint describes the opposite. It is a
// plain function pointer, so a lambda in the tables cannot capture anything.
struct Rule {
    std::string_view complaint;
    bool (*holds)();
};

bool isOpen(FormClass formClass) {
    return FormsProxy::openForm(formClass) != nullptr;
}

bool isEndScreenOpen() {
    return isOpen(Forms::LevelResultForm) || isOpen(Forms::LevelFailForm) ||
           isOpen(Forms::VictoryForm);
}

bool everyUnit(bool (*test)(const UnitPtr&)) {
    return std::ranges::all_of(gameProxy().arrUnitsOnField, test);
}

// A merging unit is let off, so its tile may already belong to another unit. Any other must be the
// one its tile names.
bool ownsItsTile(const UnitPtr& unit) {
    return unit->flight == Unit::Flight::Merging ||
           gameProxy().stateOf(*unit->thisTile).unit == unit;
}

// A unit in flight passes, since it has yet to arrive.
bool liesOnItsTile(const UnitPtr& unit) {
    return !unit->atRest() || unit->position() == unit->thisTile->position();
}

bool isShownOnce(const UnitPtr& unit) {
    return unit->parent() == gameProxy().fieldContainer().get() &&
           std::ranges::count(gameProxy().arrUnitsOnField, unit) == 1;
}

// Compares mere counts, which is enough beside ownsItsTile: if five units that are not merging
// hold a tile each, a sixth busy tile makes the counts differ.
bool busyTilesMatchUnits() {
    GameProxy& model = gameProxy();
    const auto isBusy = [&](const TilePtr& tile) { return !model.isFree(*tile); };
    return std::ranges::count_if(model.arrTiles, isBusy) == std::ssize(model.arrUnitsOnField);
}

// The container may have children of other classes, so only those that are units are counted.
bool shownUnitsMatchUnits() {
    const auto isUnit = [](const auto& child) { return dynamic_cast<const Unit*>(child.get()); };
    return std::ranges::count_if(gameProxy().fieldContainer()->children(), isUnit) ==
           std::ssize(gameProxy().arrUnitsOnField);
}

// Without an end screen the outcome must still be open and there must be fewer units than tiles. A
// full board with no end screen breaks the rule.
bool canGoOn() {
    const GameProxy& model = gameProxy();
    return isEndScreenOpen() || (GameArea::getInstance().outcome() == Outcome::Open &&
                                 model.arrUnitsOnField.size() < model.arrTiles.size());
}

constexpr Rule kRules[] = {
    {"two units share a tile", [] { return everyUnit(ownsItsTile); }},
    {"a unit has come to rest beside its tile", [] { return everyUnit(liesOnItsTile); }},
    {"a unit of the board is not shown, or counts twice", [] { return everyUnit(isShownOnce); }},
    {"a bonus stays on the board",
     [] {
         return everyUnit([](const UnitPtr& unit) { return !UnitsManager::isBonus(unit->name); });
     }},
    {"the queue is not full",
     [] { return UnitsManager::getInstance().arrUnitsInBoard().size() == kQueueLength; }},
    {"the level is both won and lost",
     [] { return !isOpen(Forms::LevelResultForm) || !isOpen(Forms::LevelFailForm); }},
    {"the board stands still without an end screen",
     [] { return !global().isLevelFinish() || isEndScreenOpen(); }},
};

// Units in flight may break these for a moment, so they are not part of kRules.
constexpr Rule kRulesAtRest[] = {
    {"a unit never lands",
     [] { return everyUnit([](const UnitPtr& unit) { return unit->atRest(); }); }},
    {"a tile is busy without a unit", busyTilesMatchUnits},
    {"a unit is shown that is not on the board", shownUnitsMatchUnits},
    {"the level is over without an end screen", canGoOn},
    {"the main menu is open during a game", [] { return !isOpen(Forms::MainMenu); }},
};

std::optional<std::string> firstBroken(std::span<const Rule> rules) {
    // Without an open game form there is no board to judge, so an empty result can also mean that
    // nothing was checked.
    if (!isOpen(Forms::GameForm)) {
        return std::nullopt;
    }
    const auto broken = std::ranges::find_if(rules, [](const Rule& rule) { return !rule.holds(); });
    return broken == rules.end() ? std::nullopt : std::optional(std::string(broken->complaint));
}

}  // namespace

std::optional<std::string> findBrokenRule() {
    return firstBroken(kRules);
}

std::optional<std::string> findBrokenRuleAtRest() {
    const auto broken = findBrokenRule();
    // The general rules come first, so a fault that breaks both tables is reported with the
    // complaint from kRules.
    return broken ? broken : firstBroken(kRulesAtRest);
}

}  // namespace pilot
