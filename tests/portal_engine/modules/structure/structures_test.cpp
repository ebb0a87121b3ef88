/*
 * Tests how the structure classes read a portal reply: numbers become text, absent fields become
 * an empty string or no value, and damaged parts are dropped without an exception.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "portal_engine/engine_global.h"
#include "portal_engine/modules/structure/structure_achivment.h"
#include "portal_engine/modules/structure/structure_challenge.h"

namespace portal_engine {
namespace {

using namespace platform;

Record player(std::string_view nickname) {
    return {{"user_profile", Record{{"nickname", nickname}}}};
}

TEST(StructureProfile, ARefillLeavesNothingOfTheFormerPlayer) {
    StructureProfile profile(
        Record{{"email", "a@bc.de"}, {"level", 12}, {"avatar", Record{{"40x40", "small"}}}});
    EXPECT_EQ(profile.level(), "12");
    EXPECT_EQ(profile.avatar_40x40(), "small");
    EXPECT_EQ(profile.avatar_160x280(), "");

    profile.fromObject(Record{{"nickname", "Mira"}});
    EXPECT_EQ(profile.email(), "");
    // An empty string is ignored and leaves Mira in place, whereas null empties the profile and
    // its source object.
    profile.fromObject("");
    EXPECT_EQ(profile.nickname(), "Mira");
    profile.fromObject(nullptr);
    EXPECT_EQ(profile.nickname(), "");
    EXPECT_FALSE(profile.getObject());
}

TEST(StructureChallenge, TakesItsPlayersAllOrNone) {
    // An empty record counts as a player, so there are two here. The null entry in the second
    // challenge is none, and it takes Mira away with it. A score_data that cannot be unpacked
    // gives no value.
    const StructureChallenge whole(Record{{"challenge_id", 4},
                                          {"challenge_players", List{player("Mira"), Record{}}},
                                          {"score_data", EngineGlobal::packPayload(List{1, "a"})}});
    EXPECT_EQ(whole.challenge_id(), "4");
    ASSERT_EQ(whole.players().size(), 2U);
    EXPECT_EQ(whole.players()[0]->nickname(), "Mira");
    EXPECT_EQ(whole.score_data(), Value(List{1, "a"}));

    const StructureChallenge broken(
        Record{{"challenge_players", List{player("Mira"), nullptr}}, {"score_data", "?"}});
    EXPECT_EQ(broken.challenge_id(), std::nullopt);
    EXPECT_TRUE(broken.players().empty());
    EXPECT_TRUE(broken.score_data().isNone());
}

TEST(StructureAchivment, StartsUnshownWhateverTheReplySays) {
    const StructureAchivment medal(Record{{"show", 1}, {"value", 9}, {"friend", player("Mira")}});
    // The show and value of the reply are ignored. The time taken starts as NaN, which is unequal
    // even to itself and so needs isnan.
    EXPECT_EQ(medal.showed(), 0);
    EXPECT_EQ(medal.value(), 0);
    EXPECT_TRUE(std::isnan(medal.taken()));
    EXPECT_EQ(medal.friend_()->nickname(), "Mira");
    EXPECT_EQ(StructureAchivment(Record{}).friend_()->nickname(), "");
}

}  // namespace
}  // namespace portal_engine
