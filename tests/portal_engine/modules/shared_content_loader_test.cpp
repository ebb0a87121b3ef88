/*
 * Tests the loaders of a set, an avatar, a level and a challenge side by side, since they are
 * expected to behave alike. Given an id in its launch parameter, a loader waits for the site list,
 * asks the portal and ends as initialized whether or not an item came. The tests therefore call
 * activateAll first and finishAll second, and nothing may reach the portal in between.
 */
#include "portal_engine/modules/shared_content_loader.h"

#include "portal_engine/modules/module_get_avatar.h"
#include "portal_engine/modules/module_get_challenge.h"
#include "portal_engine/modules/module_get_level.h"
#include "portal_engine/modules/module_get_set.h"
#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using dev_portal::Failure;
using testing::IsEmpty;
using testing::SizeIs;

class Loaders : public RuntimeFixture {
protected:
    void activateAll(std::string_view id) {
        // The name is both the launch parameter and the tail of the getter. The parameter is set
        // first, because an empty id has to be settled by the time activate() returns.
        for (const auto* name : {"set", "avatar", "level", "challenge"}) {
            device().launchParameters.set(name, id);
            EngineGlobal::moduleByName(std::string("module_get_") + name)->activate();
        }
    }

    void finishAll() {
        EngineGlobal::module_site_list().activate();
        waitUntil(allFinished);
    }

    static bool allFinished() {
        return set().set_initialized() && avatar().avatar_initialized() &&
               level().level_initialized() && challenge().challenge_initialized();
    }

    static void expectNoContent() {
        EXPECT_EQ(set().set_data(), std::nullopt);
        EXPECT_EQ(avatar().avatar_data(), std::nullopt);
        // Without content the level still gives a record with its four keys, each null, and the
        // challenge still gives an object, so one has to look inside them to see that nothing
        // came.
        EXPECT_EQ(level().getGlobalLevelInfo(), (Record{{"level", nullptr},
                                                        {"image_url", nullptr},
                                                        {"level_url", nullptr},
                                                        {"level_name", nullptr}}));
        EXPECT_EQ(challenge().challenge()->challenge_id(), std::nullopt);
    }

    static ModuleGetSet& set() { return EngineGlobal::module_get_set(); }
    static ModuleGetAvatar& avatar() { return EngineGlobal::module_get_avatar(); }
    static ModuleGetLevel& level() { return EngineGlobal::module_get_level(); }
    static ModuleGetChallenge& challenge() { return EngineGlobal::module_get_challenge(); }
};

TEST_F(Loaders, FinishAtOnceWhenNothingIsNamed) {
    activateAll("");
    EXPECT_TRUE(allFinished());
    EXPECT_EQ(level().level_id(), std::nullopt);
    expectNoContent();
}

TEST_F(Loaders, FetchTheirItemOnceTheSiteListIsIn) {
    activateAll(dev_portal::kSampleId);
    host.wait(200);
    EXPECT_THAT(portal.calls(), IsEmpty());
    EXPECT_TRUE(avatar().getGlobalAvatar().isNone());

    finishAll();
    EXPECT_THAT(portal.calls(), SizeIs(4));
    EXPECT_FALSE(set().getGlobalSet().isNone());
    EXPECT_FALSE(avatar().getGlobalAvatar().isNone());
    for (const auto& [key, value] : level().getGlobalLevelInfo()) {
        EXPECT_FALSE(value.isNone()) << key;
    }
    EXPECT_THAT(challenge().challenge()->players(), SizeIs(2));
}

TEST_F(Loaders, FinishEmptyAfterAnyFailure) {
    // The last reply reports error 0 but carries no item, so a success code alone must not count
    // as content.
    for (const auto& failure : {Failure::errorCode(8), Failure::fault(), Failure::reply(nullptr),
                                Failure::reply(Record{{"error", 0}})}) {
        openPage();
        for (const auto* method : {"getSet", "getAvatar", "getLevel", "getChallenge"}) {
            portal.fail(method, failure);
        }
        activateAll(dev_portal::kSampleId);
        finishAll();
        expectNoContent();
        // The id outlives the failure, although the level's data stays empty.
        EXPECT_EQ(level().level_id(), dev_portal::kSampleId);
    }
}

}  // namespace
}  // namespace portal_engine
