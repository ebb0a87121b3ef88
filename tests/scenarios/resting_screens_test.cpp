#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "pilot/sighting.h"
#include "platform/core/scheduler.h"
#include "platform/display/frame.h"
#include "platform/display/movie_clip.h"
#include "scenarios/portal_scenario.h"

namespace {

using namespace platform;

constexpr std::string_view kPortalPlayButton = "PlayButton";
constexpr double kRestingMs = 5000;

/// The screens that wait for the player, in a window that draws a frame only when its draw list
/// differs from the one before.
class RestingScreens : public support::PortalScenario {
protected:
    /// The frames that a window would draw over that time.
    int framesDrawnOver(
        double milliseconds, const std::function<void()>& eachFrame = [] {}) {
        DrawList shown;
        DrawList next;
        buildDrawList(shown);
        int drawn = 0;
        const double end = scheduler().now() + milliseconds;
        while (scheduler().now() < end) {
            running().host().step();
            eachFrame();
            buildDrawList(next);
            drawn += next != shown ? 1 : 0;
            std::swap(shown, next);
        }
        return drawn;
    }

    /// The cover's spinner, which goes on turning under the portal's opaque backdrop.
    static MovieClip* coveredSpinner() {
        for (const pilot::Sighting& seen : pilot::visibleObjects()) {
            if (seen.object->className() == "AssetLoadingIndicator") {
                return dynamic_cast<MovieClip*>(seen.object);
            }
        }
        return nullptr;
    }

    void expectTheFirstScreenToRest() {
        waitUntilReady(kPortalPlayButton);
        MovieClip* spinner = coveredSpinner();
        ASSERT_NE(spinner, nullptr);
        std::set<int> framesOfTheSpinner;
        const auto watchTheSpinner = [&] { framesOfTheSpinner.insert(spinner->currentFrame()); };

        EXPECT_EQ(framesDrawnOver(kRestingMs, watchTheSpinner), 0);
        EXPECT_GT(framesOfTheSpinner.size(), 1U) << "the spinner under the backdrop still turns";
        EXPECT_TRUE(shows(kPortalPlayButton));
    }
};

TEST_F(RestingScreens, TheFirstScreenDrawsNoFrameWhileItWaitsOffline) {
    launch();
    expectTheFirstScreenToRest();
}

TEST_F(RestingScreens, TheFirstScreenDrawsNoFrameWhileItWaitsForThePlayer) {
    launchWithPortal();
    expectTheFirstScreenToRest();
}

TEST_F(RestingScreens, WhatShowsThroughTheFadingBackdropStillMoves) {
    launch();
    ASSERT_TRUE(waitUntil([] { return coveredSpinner() != nullptr; }));
    // The backdrop fades in over half a second, and the spinner shows through it meanwhile.
    EXPECT_GT(framesDrawnOver(kRestingMs / 10), 0);
}

}  // namespace
