/*
 * Checks what surrounds the game itself: fitting the screen, overlaid files, the badge for new
 * games, the browser's engine module and the API commands. Each test launches with the options of
 * one platform or folder, boots to the main menu, and then reads the reports, the effects or the
 * objects on screen. Settings are changed between the launch or restart and the boot, so that the
 * boot already works with them. DevPortal plays the server, and reading a kind of effect also uses
 * it up, so a later read shows just what came since.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "addons/addons.h"
#include "addons/extensions/more_games_module.h"
#include "addons/view/more_games_natificator_image.h"
#include "dev_portal/dev_portal.h"
#include "pilot/readiness.h"
#include "pilot/sighting.h"
#include "platform/codec/json.h"
#include "platform/core/log.h"
#include "platform/display/renderer.h"
#include "platform/settings/settings.h"
#include "platform/store/disk.h"
#include "support/scenario.h"

namespace {

using namespace platform;
using dev_portal::DevPortal;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Frameworks : public support::Scenario {
protected:
    // Finds the badge by its type and returns the first one in sight, or nothing when none is
    // visible.
    static std::optional<pilot::Sighting> badge() {
        for (const pilot::Sighting& seen : pilot::visibleObjects()) {
            if (dynamic_cast<addons::KelvarixMoreGamesNatificatorImage*>(seen.object)) {
                return seen;
            }
        }
        return std::nullopt;
    }

    /// Visible, and drawn over its button.
    static bool badgeShows() {
        // The list runs in drawing order, so what comes after the button is drawn over it. With no
        // button on screen the search starts at the end and the answer is false.
        const auto objects = pilot::visibleObjects();
        const auto button = std::ranges::find_if(objects, [](const pilot::Sighting& seen) {
            return seen.object->name == "_AssetMainMenuMoreGamesBtn";
        });
        return std::any_of(button, objects.end(), [](const pilot::Sighting& seen) {
            return dynamic_cast<addons::KelvarixMoreGamesNatificatorImage*>(seen.object) &&
                   seen.alpha > 0;
        });
    }
};

TEST_F(Frameworks, FitTheGameIntoTheScreenOfEachPlatform) {
    // The picture keeps a ratio of 3 to 4 and is centred. On 1024x768 the height sets the width,
    // 768 * 3 / 4 = 576, which leaves (1024 - 576) / 2 = 224 at the left. On 320x480 the width
    // sets the height, 320 * 4 / 3 = 426.7, shown as 427, with 26.7, shown as 27, above it.
    const std::tuple<const char*, const char*, Rect> cases[] = {
        {"desktop", "1024x768", {224, 0, 576, 768}},
        {"android", "320x480", {0, 27, 320, 427}},
        {"ios", "640x960", {0, 53, 640, 853}},
        {"browser", "480x800", {0, 80, 480, 640}},
    };
    for (const auto& [on, screen, viewport] : cases) {
        launch({"--platform", on, "--screen", screen});
        bootToMainMenu();
        EXPECT_EQ(Renderer::shown().viewport, viewport) << on;
    }
}

TEST_F(Frameworks, ASmallScreenReadsOnlyTheCompressedAtlases) {
    folder.write("overlay/dep/png/assets_2.png", "damaged");
    const std::string overlay = folder.path() / "overlay";
    launch({"--overlay", overlay, "--screen", "480x800"});
    bootToMainMenu();
    // The counterpart without the small screen: now the same damaged file is read, which proves
    // that the first boot did not touch it.
    launch({"--overlay", overlay});
    EXPECT_THAT([this] { bootToMainMenu(); },
                testing::ThrowsMessage<FatalError>(HasSubstr("dep/png/assets_2.png")));
}

TEST_F(Frameworks, ADamagedSplashIsReportedAndTheGameStartsWithoutIt) {
    folder.write("overlay/preroll/preroll.png", "damaged");
    for (const char* on : {"desktop", "ios"}) {
        // Otherwise the line from the desktop run would satisfy the check for ios.
        reports.clear();
        launch({"--platform", on, "--overlay", folder.path() / "overlay"});
        bootToMainMenu();
        EXPECT_THAT(reports, Contains(HasSubstr("preroll/preroll.png"))) << on;
    }
}

TEST_F(Frameworks, AnOverlaidFileThatCannotBeReadGivesWayToTheShippedOneWithALine) {
    const auto overlay = folder.path() / "overlay";
    const std::string paths[] = {"preroll/preroll.png", "builtin/portal_engine/scripts/intro.xml",
                                 "builtin/portal_engine/scripts/preloader.xml"};
    // Two of the paths become directories where a file is expected, and the third a file one byte
    // over the limit, so both ways of being unreadable are covered.
    std::filesystem::create_directories(overlay / paths[0]);
    std::filesystem::create_directories(overlay / paths[1]);
    std::filesystem::resize_file(folder.write("overlay/" + paths[2], ""), kMaxFileBytes + 1);
    launch({"--platform", "ios", "--overlay", overlay});
    bootToMainMenu();
    for (const std::string& path : paths) {
        // Exactly one line for each path, so a file that is reported twice fails as well.
        EXPECT_THAT(reports, Contains(HasSubstr(path)).Times(1)) << path;
    }
}

TEST_F(Frameworks, GamesNewSinceAnOfflineStartAreAnnouncedUntilTheyHaveBeenSeen) {
    launch({"--platform", "android"});
    bootToMainMenu();
    const auto builtIn = addons::KelvarixMoreGamesModule::games();
    // With no catalogue to ask, the list holds the game itself alone, which is nothing new to
    // announce.
    ASSERT_EQ(builtIn.size(), 1U);
    EXPECT_EQ(builtIn[0].id(), addons::KelvarixGameFrameworkAddons::instance().app_name());
    EXPECT_FALSE(badgeShows());

    const DevPortal portal;
    restart();
    // The restart keeps what the offline start stored, and the host is set before the menu is
    // awaited, so the catalogue arrives while the menu is being built.
    changeSettings().catalogue_host = portal.origin();
    bool faint = false;
    pilot::Readiness menu("_AssetMainMenuPlayBtn");
    EXPECT_TRUE(waitUntil([&] {
        // Looked at on every check of the wait, because a fade would be over by the time the menu
        // is ready.
        faint |= badge() && badge()->alpha < 1;
        return menu.check();
    }));
    EXPECT_FALSE(faint) << "it is drawn at once, and does not fade in with the menu";
    EXPECT_TRUE(badgeShows());
    const Rect rest = badge()->area();
    // Though the catalogue came while the menu's buttons flew in.
    const Rect button = pilot::findOnScreen("_AssetMainMenuMoreGamesBtn")->area();
    // The badge's centre sits on the top right corner of its button, give or take a pixel.
    EXPECT_NEAR(rest.center().x, button.right(), 1);
    EXPECT_NEAR(rest.center().y, button.y, 1);
    pressWhenReady("_AssetMainMenuPlayBtn");
    waitUntilReady("_AssetBackBtn");
    EXPECT_TRUE(badgeShows());
    EXPECT_EQ(badge()->area(), rest) << "it stays where its button rests";
    press("_AssetBackBtn");
    command("deactivate");
    // Leaving the game while the badge is up sends the notification; it is the last native effect
    // at this point.
    EXPECT_EQ(toJson(effects("native").back()["args"]),
              R"(["notifications_new_games","New Games","Hey guys! We've got new games.",4])");

    command("activate");
    pressWhenReady("_AssetMainMenuMoreGamesBtn");
    pressWhenReady("com.example.algaetower");
    EXPECT_THAT(effectNames("link"), Contains(portal.origin() + "/pages/algaetower"));
    // Opening one game's page is not enough: the badge goes when the window is closed.
    EXPECT_TRUE(badgeShows());
    press("closeBtn");
    EXPECT_FALSE(shows("closeBtn"));
    EXPECT_FALSE(badgeShows()) << "every game has been seen";
    command("deactivate");
    // The earlier notification was used up by the read above, so an empty list means that this
    // second departure sent none.
    EXPECT_THAT(effects("native"), IsEmpty());
}

TEST_F(Frameworks, InABrowserTheGameStartsAloneWhenTheEngineModuleIsAlteredOrMissing) {
    constexpr std::string_view kModule = "/api/engine/engine.dat";
    DevPortal portal;
    portal.serve(kModule, "altered");
    // The first pass gets a module with the wrong content, the second a 404, and both must end in
    // the same events.
    for (const bool missing : {false, true}) {
        if (missing) {
            portal.fail(kModule, dev_portal::Failure::httpError(404));
        }
        launch({"--platform", "browser"});
        ASSERT_FALSE(changeSettings().parse(portal.settingsJson()));
        bootToMainMenu();
        std::vector<std::string> events;
        for (const Value& event : effects("api_event")) {
            events.push_back(fmt::format("{} {}", event["name"].text(), event["error"].toInt()));
        }
        // The order counts: the error is told first, the API is initialised after it, and no other
        // event may appear.
        EXPECT_THAT(events, ElementsAre("event_error 4", "event_api_initialised -1"));
    }
}

TEST_F(Frameworks, ASettingGivenNoneIsAnnouncedUnchanged) {
    command(R"(api language ["RUS"])");
    // Throws away the event of the language change, so that at(0) below belongs to the setting
    // just asked for.
    effects("api_event");
    List announced;
    for (const char* setting : {"language", "music", "sound"}) {
        command(fmt::format("api {} [null]", setting));
        announced.push_back(effects("api_event").at(0)["value"]);
    }
    // The language stays as set above, and the two sounds stay on, although null was passed to all
    // three.
    EXPECT_EQ(announced, (List{"RUS", true, true}));
}

TEST_F(Frameworks, ThePilotReadsPropertiesOfTheApiAndRefusesWhatItCannotCall) {
    EXPECT_EQ(command("api language")["value"].text(), "ENG");
    // In turn: no name, a name that does not exist, arguments that are not a list, and an image
    // that cannot be had.
    for (const char* line :
         {"api", "api unknown", "api pause {}", R"(api saveImage [{"clip":"none.png"}])"}) {
        EXPECT_FALSE(tryCommand(line)["ok"].toFlag()) << line;
    }
}

}  // namespace
