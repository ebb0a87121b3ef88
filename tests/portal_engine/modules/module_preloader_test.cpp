/*
 * Runs the pre-game module by itself and checks what it raises on the bus: a percentage from its
 * polls, and a single completion once the services it depends on are ready. The fixture puts both
 * kinds of event in one list, so tests can compare their order as well as their number. The test
 * itself activates the services, and leaving out the challenge loader is what holds the completion
 * back.
 */
#include "portal_engine/modules/module_preloader.h"

#include <algorithm>

#include "platform/core/device.h"
#include "portal_engine/modules/module_get_challenge.h"
#include "portal_engine/modules/module_intro.h"
#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;

constexpr std::string_view kProgress = EngineEvent::PRELOADER_PROGRESS;
constexpr std::string_view kCompleted = EngineEvent::PRELOADER_COMPLETED;

/// The pre-game module on its own, with start-up services that the test makes ready.
class PreGame : public RuntimeFixture {
protected:
    PreGame() {
        serveSkins();
        loadSettings("<achivments>0</achivments>");
        for (const auto type : {kProgress, kCompleted}) {
            engine->addEventListener(type, &*run, [this](const Event& event) {
                events.push_back(event.type());
                if (event.type() == kProgress) {
                    percents.push_back(event.value()["proc"].toNumber());
                }
            });
        }
    }

    /// All but the challenge loader, which is left to the test.
    static void readyServices() {
        for (const auto* name :
             {"module_get_set", "module_get_level", "module_get_avatar", "module_achivments",
              "module_external_api", "module_external_ads"}) {
            EngineGlobal::moduleByName(name)->activate();
        }
        EngineGlobal::module_intro().activate({/*debug=*/true});
    }

    static void startPreGame(bool debug) {
        EngineGlobal::module_preloader().activate({/*playButton=*/true, debug});
    }

    long completions() const { return std::ranges::count(events, kCompleted); }

    std::vector<std::string> events;
    std::vector<double> percents;
};

TEST_F(PreGame, ReportsTheShareOfTheProgramThatIsLoaded) {
    // Percentages are rounded down: 299 of 300 is 99.67 and must show as 99, so a load that is not
    // finished never reads 100. A total of 0 counts as fully loaded.
    const struct {
        double loaded;
        double total;
        double percent;
    } cases[] = {{1, 3, 33}, {299, 300, 99}, {300, 300, 100}, {0, 0, 100}};
    // Starts at 0 of 1, so that the load is unfinished when the first poll looks at it.
    device().bytesLoaded = 0;
    device().bytesTotal = 1;
    startPreGame(/*debug=*/false);
    waitUntil([this] { return !percents.empty(); });
    for (const auto& [loaded, total, percent] : cases) {
        device().bytesLoaded = loaded;
        device().bytesTotal = total;
        // Drops the reports made from the previous numbers, so that the wait ends with a poll that
        // has seen the new ones.
        percents.clear();
        waitUntil([this] { return !percents.empty(); });
        EXPECT_EQ(percents.back(), percent) << loaded << " of " << total;
    }
}

TEST_F(PreGame, InDebugModeTheFirstPollCompletesOnceAndBeforeItsProgress) {
    readyServices();
    EngineGlobal::module_get_challenge().activate();
    startPreGame(/*debug=*/true);
    waitUntil([this] { return !events.empty(); });
    EXPECT_THAT(events, ElementsAre(kCompleted, kProgress));

    // The pre-game screen reports its full bar later, and the services are asked again.
    host.wait(5000);
    EXPECT_EQ(completions(), 1);
}

TEST_F(PreGame, WaitsForTheLastServiceThatIsNotReady) {
    readyServices();
    startPreGame(/*debug=*/true);
    waitUntil([this] { return !events.empty(); });
    host.wait(5000);
    EXPECT_EQ(completions(), 0);
    EXPECT_THAT(percents, ElementsAre(100)) << "the poll ends with the first check";

    // No wait follows: the completion has to be raised while the last service is being activated,
    // not by a later poll.
    EngineGlobal::module_get_challenge().activate();
    EXPECT_EQ(completions(), 1);
}

}  // namespace
}  // namespace portal_engine
