/*
 * Checks how a property set built from alternating keys and values converts what it holds, treats
 * null, and handles the key that stands for its whole map.
 */
#include "game/core/events/property_set.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace game {
namespace {

TEST(PropertySet, GettersReadTheTextFormAndNeverFail) {
    // Numbers are read from the start of the text: "12px" gives 12, 3.9 gives 3 and "0x1A" gives
    // 26. A word gives 0, but a missing key gives the smallest int, so the two can be told apart.
    const PropertySet set({"px", "12px", "real", 3.9, "hex", "0x1A", "word", "True", "flag", true});
    EXPECT_EQ(set.GetInt("px"), 12);
    EXPECT_EQ(set.GetInt("real"), 3);
    EXPECT_EQ(set.GetInt("hex"), 26);
    EXPECT_EQ(set.GetInt("word"), 0);
    EXPECT_EQ(set.GetInt("missing"), std::numeric_limits<int>::min());
    EXPECT_TRUE(std::isnan(set.GetNumber("missing")));
    EXPECT_FALSE(set.GetBool("word"));
    EXPECT_TRUE(set.GetBool("flag"));
    EXPECT_EQ(set.GetArray("px"), nullptr);
    EXPECT_EQ(set.GetPropertyType("real"), PropertyType::Number);
}

TEST(PropertySet, AKeyThatHoldsNullIsListedButNotPresent) {
    // The last key has no value after it.
    PropertySet set({"score", "120", "last"});
    set.ClearProperty("last");
    EXPECT_FALSE(set.ContainsProperty("last"));
    EXPECT_EQ(set.ToString(), R"({ "score":"120", "last":"null" })");
    const std::string_view keys[] = {"score", "last"};
    EXPECT_THAT(set.GetPropsRange(keys)->GetAllIDs(), ElementsAre("score"));
    EXPECT_EQ(PropertySet::Empty()->ToString(), "{ }");
}

TEST(PropertySet, TheReservedKeyReplacesOrSharesTheWholeMap) {
    // The given map takes the place of everything, so both "a" before it and "b" after it are
    // gone.
    PropertySet set({"a", 1, PropsIDs::ProtectedData, Record{{"m", 2}}, "b", 3});
    EXPECT_THAT(set.GetAllIDs(), ElementsAre("m"));
    PropertySet twin;
    twin.SetValueFrom(PropsIDs::ProtectedData, set);
    // Written through the twin and found in the first set, because both now hold one map.
    twin.SetValue("n", 4);
    EXPECT_EQ(set.GetPropertyType("n"), PropertyType::Int);
}

}  // namespace

}  // namespace game
