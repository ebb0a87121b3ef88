#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/codec/picture_decoder.h"
#include "platform/core/scheduler.h"
#include "support/scenario.h"

namespace {

using namespace platform;

/// What the screen shows of the road from the portal's Play button to the main menu.
constexpr std::pair<std::string_view, std::string_view> kLandmarks[] = {
    {"MODULE_INTRO", "intro"}, {"preroll", "splash"}, {"_AssetMainMenuPlayBtn", "menu"}};
/// Long enough for anything that the resting menu might still send.
constexpr int kFramesAtRest = 60;

class StartAfterPlay : public support::Scenario {
protected:
    /// From the press of Play until the main menu rests alone: what left the app, and each change
    /// of what the screen shows, frame by frame and in order.
    std::vector<std::string> journeyFromPlay() {
        waitUntilReady("PlayButton");
        command("effects");
        press("PlayButton");
        std::vector<std::string> journey;
        std::string shown = "shows";
        const double deadline = scheduler().now() + kPatienceMs;
        for (int framesAtRest = 0; framesAtRest < kFramesAtRest;) {
            if (scheduler().now() > deadline) {
                giveUp("the menu never came to rest alone");
            }
            running().host().step();
            const Value answer = command("effects");
            for (const Value& effect : answer["effects"].list()) {
                journey.push_back(effect["kind"].text() + " " +
                                  effect["name"].toTextOr(effect["url"].text()));
            }
            const std::string now = landmarksShown();
            if (now != shown) {
                journey.push_back(now);
                shown = now;
            }
            framesAtRest = now == "shows menu" ? framesAtRest + 1 : 0;
        }
        return journey;
    }

    std::string landmarksShown() {
        std::string shown = "shows";
        for (const auto& [name, landmark] : kLandmarks) {
            if (shows(name)) {
                shown += " " + std::string(landmark);
            }
        }
        return shown;
    }
};

TEST_F(StartAfterPlay, TheIntroTheSplashAndTheMenuComeInTurnWithTheirEvents) {
    EXPECT_THAT(
        journeyFromPlay(),
        testing::ElementsAre("shows intro", "analytics api", "api_event event_api_initialised",
                             "analytics click", "shows splash", "analytics initialized",
                             "sound AssetMusicMenu", "shows splash menu", "shows menu"));
}

/// The threads of this process.
std::ptrdiff_t threadsRunning() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

TEST_F(StartAfterPlay, AnAppEndedWhilePicturesAreDecodedLeavesNoThreadBehind) {
    for (const char* platform : {"browser", "desktop"}) {
        const auto before = threadsRunning();
        launch({"--platform", platform});
        if (std::string_view(platform) == "desktop") {
            pressWhenReady("PlayButton");
        }
        ASSERT_TRUE(waitUntil([] { return pictureDecoder().busy(); })) << platform;

        quit();

        EXPECT_EQ(threadsRunning(), before) << platform;
    }
}

/// The names that the threads of this process have.
std::vector<std::string> threadNames() {
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::getline(comm, names.emplace_back());
    }
    return names;
}

TEST_F(StartAfterPlay, TheMenuMusicPlaysOnTheSoundDevicesThreadUntilTheAppEnds) {
    // The name that SDL gives the thread of a device that it opens for playing, with a number.
    const auto soundDevice = testing::Contains(testing::StartsWith("SDLAudioP"));
    journeyFromPlay();
    EXPECT_THAT(threadNames(), soundDevice);

    quit();

    EXPECT_THAT(threadNames(), testing::Not(soundDevice));
}

}  // namespace
