/*
 * Checks which units may drop for a drawn number, given a table of chances and the units on the
 * field. Each case builds its own field and compares the whole candidate list, order included.
 */
#include "game/controller/random_drop.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr const char* kGood1 = "UnitStaticGood1";
constexpr const char* kGood2 = "UnitStaticGood2";
constexpr const char* kGood3 = "UnitStaticGood3";
constexpr const char* kDynamic = "UnitDynamic";
constexpr const char* kPoison = "UnitBonusPoison";

TEST(RandomDrop, TheNearestAcceptedEntryAndItsTiesAreTheCandidates) {
    // With 25 and 60, a draw of 42 is 17 from the first and 18 from the second; at 43 this turns
    // round. At 30, halfway between 20 and 40, the earlier entry wins. With 10, 10 and 50, a draw
    // of 45 keeps the second 10 beside the nearer 50.
    const struct {
        const char* name;
        std::vector<ChanceDrop> drops;
        int r;
        const char* onField;
        std::vector<std::string> candidates;
    } cases[] = {
        {"no entries", {}, 5, nullptr, {kGood1}},
        {"just nearer the first", {{kGood1, 25}, {kGood2, 60}}, 42, nullptr, {kGood1}},
        {"just nearer the second", {{kGood1, 25}, {kGood2, 60}}, 43, nullptr, {kGood2}},
        {"halfway", {{kGood1, 20}, {kGood2, 40}}, 30, nullptr, {kGood1}},
        {"a tie on the way",
         {{kGood1, 10}, {kGood2, 10}, {kDynamic, 50}},
         45,
         nullptr,
         {kGood2, kDynamic}},
        {"0 is never drawn", {{kGood2, 0}, {kGood1, 70}}, 0, nullptr, {kGood1}},
        {"nothing accepted", {{kGood3, 5}, {kGood1, 0}}, 0, nullptr, {kGood3}},
        {"third grade not on the field", {{kGood1, 5}, {kGood3, 70}}, 70, kGood2, {kGood1}},
        {"third grade on the field", {{kGood1, 5}, {kGood3, 70}}, 70, kGood3, {kGood3}},
        {"bonus on an empty field", {{kGood1, 5}, {kPoison, 70}}, 70, nullptr, {kGood1}},
        {"bonus beside a unit", {{kGood1, 5}, {kPoison, 70}}, 70, kGood1, {kPoison}},
    };
    for (const auto& test : cases) {
        Units field;
        // A null name leaves the field empty, which rules out bonuses and the third grade when
        // another entry can be taken.
        if (test.onField) {
            field.push_back(std::make_shared<Unit>(platform::Textures(1)));
            field.back()->name = test.onField;
        }
        EXPECT_EQ(dropCandidates(test.drops, test.r, field), test.candidates) << test.name;
    }
}

}  // namespace

}  // namespace game
