/*
 * Brings the application to known states for the benches: the main menu, a saved game opened, or a
 * board played on. Presses go through the player, and waits on the headless host let the screens
 * settle. `setOffMerges` needs the board that `openFullBoard` brings up.
 */
#include "bench/session.h"

#include <filesystem>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/store/files.h"
#include "platform/store/store.h"

using namespace platform;

namespace bench {
namespace {

/// Enough for a change of screens, and for all that follows a move.
constexpr double kSettlingMs = 3000;
constexpr std::uint64_t kPlayerSeed = 1;

// The file name without its extension names the store, so a file a.json would fill the store a.
void plantSaves() {
    const auto folder = folders().application.parent_path() / "ostrevane-bench";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        localStore(file.path().stem().string()).data = Store(file.path()).data;
    }
}

}  // namespace

void passToMainMenu(pilot::Pilot& pilot) {
    constexpr double kLoadingMs = 5000;
    constexpr double kIntroMs = 5000;
    pilot.start();
    pilot.host().wait(kLoadingMs);
    if (const Record answer = pilot.execute("press PlayButton"); !answer["ok"].toFlag()) {
        throw std::runtime_error(answer["error"].text());
    }
    pilot.host().wait(kIntroMs);
}

Session::Session() : pilot_({}), player_(pilot_, player::playingAtRandom(kPlayerSeed)) {
    perRun<Log>().report = [](std::string_view /*line*/) {};
    // Comes before the start, so that the saves are in place when the application loads.
    plantSaves();
    passToMainMenu(pilot_);
}

void Session::openFullBoard() {
    player_.press("_AssetMainMenuPlayBtn");
    player_.press("_AssetContinueRelaxBtn");
    host().wait(kSettlingMs);
}

void Session::setOffMerges() {
    player_.press("0_2_tile");
    host().wait(kSettlingMs);
}

void Session::play(int placements) {
    // Goes one placement at a time, so that the pilot's record is cleared after each and cannot
    // pile up.
    for (int placed = 0; placed < placements; ++placed) {
        player_.keepPlaying(1);
        forgetEffects();
    }
    player_.playLevel();
    player_.restartLevel();
    host().wait(kSettlingMs);
    forgetEffects();
}

void Session::forgetEffects() {
    pilot_.execute("effects");
}

}  // namespace bench
