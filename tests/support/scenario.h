#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "platform/display/display_object.h"
#include "support/temp_folder.h"

namespace support {

/// The fixture of tests that drive the whole application through the pilot, in this process and on
/// a data folder of their own. A step that cannot be done (a refused command, an object that never
/// shows) throws, which ends the test as failed with a message that says what was on the screen.
///
///     launch({"--platform", "ios"});
///     bootToMainMenu();
///     pressWhenReady("_AssetMainMenuPlayBtn");
///     EXPECT_THAT(effectNames("sound"), Contains("..."));
class Scenario : public testing::Test {
protected:
    /// How long a wait for something may take, on the virtual clock.
    static constexpr double kPatienceMs = 30'000;

    /// Ends the run before, if any, and sets one up with these options of the pilot. The game
    /// starts with the first command, so `settings()` and the services can still be changed. A
    /// test that does not call it gets a run without options.
    void launch(std::vector<std::string> options = {});
    /// Launches again with the same options, on the same data folder.
    void restart() { launch(options_); }
    /// Ends the run and flushes its stores.
    void quit() { pilot_.reset(); }
    /// Waits until the main menu is at rest, pressing the portal's Play button if that shows.
    void bootToMainMenu();
    /// The pilot, launched and started, if need be.
    pilot::Pilot& running();

    /// The answer to a command of the pilot that must succeed, and to one that may be refused.
    platform::Value command(std::string_view line);
    platform::Value tryCommand(std::string_view line);

    void press(std::string_view name);
    void pressWhenReady(std::string_view name);
    void tap(platform::Point point);
    void drag(platform::Point from, platform::Point to);
    void type(std::string_view text);

    void wait(double milliseconds);
    /// Runs frames until the condition holds; false when it does not in time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                                 double patienceMs = kPatienceMs);
    void waitUntilShown(std::string_view name);
    void waitUntilGone(std::string_view name);
    /// Until the object is on the screen, at rest, and not covered by anything that takes input.
    void waitUntilReady(std::string_view name);

    // These mean the topmost visible object of that name on the screen, as `press` does.
    bool shows(std::string_view name);
    /// Null when there is none, or it is not a `T`.
    template <class T = platform::DisplayObject>
    std::shared_ptr<T> find(std::string_view name) {
        return std::dynamic_pointer_cast<T>(findObject(name));
    }
    /// In screen pixels.
    platform::Rect areaOf(std::string_view name);
    platform::Point centerOf(std::string_view name) { return areaOf(name).center(); }
    /// The object's own text, or that of the first visible text field inside it.
    std::string textOf(std::string_view name);
    /// The text of every field on the screen, back to front.
    std::vector<std::string> texts();

    /// The effects of that kind since the last call for that kind.
    platform::List effects(std::string_view kind);
    /// The same, each as its name or, for a link, its address.
    std::vector<std::string> effectNames(std::string_view kind);

    /// Ends the test as failed, saying what is on the screen.
    [[noreturn]] void giveUp(const std::string& problem);

    std::filesystem::path dataDir() const { return folder.path() / "data"; }
    /// Plants a store's file. Do it while no run has the store open.
    void writeStore(std::string_view name, std::string_view json) const;
    /// What a store's file holds now; absent when there is none.
    platform::Value readStore(std::string_view name) const;

    /// For the test's own files too: settings, overlays, configurations, pictures.
    TempFolder folder;
    /// The lines that would have gone to standard error, of all runs of this test.
    std::vector<std::string> reports;

private:
    std::shared_ptr<platform::DisplayObject> findObject(std::string_view name);

    std::vector<std::string> options_;
    platform::List unreadEffects_;
    std::unique_ptr<pilot::Pilot> pilot_;
};

}  // namespace support
