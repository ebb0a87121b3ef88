/*
 * Checks the rules by which two units match, and the errors raised when the proxy or its location
 * is asked for too early.
 */
#include "game/data/game_proxy.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/run.h"

namespace game {
namespace {

// Makes units that differ only in name, which is all that the cases below vary.
Units units(std::initializer_list<const char*> identifiers) {
    Units made;
    for (const char* identifier : identifiers) {
        made.push_back(std::make_shared<Unit>(platform::Textures(1)));
        made.back()->name = identifier;
    }
    return made;
}

TEST(GameProxy, OnlyStaticUnitsMatchAndTheTabletMatchesThemAll) {
    // Matching needs the same kind and grade, or one tablet beside a static unit; two tablets do
    // not match. The kind ignores the grade, so Angry1 and Angry2 share it without matching.
    const struct {
        Units pair;
        bool matches;
        bool identical;
        std::string_view kind;
    } cases[] = {
        {units({"UnitStaticGood3", "UnitStaticGood3"}), true, true, Constants::UNIT_STATIC_GOOD},
        {units({"UnitStaticAngry1", "UnitStaticAngry2"}), false, false,
         Constants::UNIT_STATIC_ANGRY},
        {units({"UnitStaticGood3", "UnitStaticAngry3"}), false, false, ""},
        {units({"UnitStaticAngry5", "UnitBonusTablet"}), true, false, ""},
        {units({"UnitBonusTablet", "UnitBonusTablet"}), false, false, ""},
        {units({"UnitBonusTablet", "UnitDynamic"}), false, false, ""},
        {units({"UnitDynamic", "UnitDynamic"}), false, false, ""},
    };
    for (const auto& [pair, matches, identical, kind] : cases) {
        SCOPED_TRACE(pair[0]->name + " and " + pair[1]->name);
        EXPECT_EQ(GameProxy::isUnitSame(*pair[0], *pair[1]), matches);
        EXPECT_EQ(GameProxy::isUnitsSame(pair), identical);
        EXPECT_EQ(GameProxy::getUnitsSameType(pair), kind);
    }
}

TEST(GameProxy, ItsAccessorsThrowWhileThereIsNothingToHandOut) {
    const platform::Run run;
    // Nothing is registered in this run yet.
    EXPECT_THROW(gameProxy(), std::logic_error);
    platform::facade().registerProxy(GameProxy::NAME, std::make_shared<GameProxy>());
    // The proxy is found now, but its location has not been filled in, so the second accessor
    // still throws.
    EXPECT_THROW(location(), std::logic_error);
}

}  // namespace
}  // namespace game
