/*
 * Checks the main menu's link buttons and its more-games button, first without a portal and then
 * with one. The offline test relaunches the game for each of four platforms, presses everything
 * and expects no link, no dialog and no report of a link not opened. The online test points the
 * settings at a local DevPortal, then follows the more-games button from disabled to enabled as
 * its catalogue arrives.
 */
#include <fmt/core.h>

#include "dev_portal/dev_portal.h"
#include "platform/settings/settings.h"
#include "scenarios/game_fixture.h"

using namespace platform;
using dev_portal::DevPortal;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using MenuLinks = support::GameScenario;

constexpr std::string_view kMoreGames = "_AssetMainMenuMoreGamesBtn";
constexpr std::string_view kMedals = "_AssetGameAchBtn";
constexpr std::string_view kTopScores = "_AssetGameScoreBtn";
constexpr std::string_view kAppleStore = "_AssetAppStoreBtn";
constexpr std::string_view kAndroidStore = "_AssetGooglePlayBtn";
constexpr std::string_view kCatalogue = "/api/xml/mobile/games.xml";

/// The first menu's buttons whose work is a portal link, and the link's name.
constexpr std::pair<std::string_view, std::string_view> kLinkButtons[] = {
    {"_AssetFacebookBtn", "facebook"},     {"_AssetTwitterBtn", "twitter"},
    {kMedals, "game-achivments"},          {kTopScores, "game-score"},
    {kAppleStore, "store_game-apple"},     {"_AssetPembriskoBtn", "portal-logo"},
    {kAndroidStore, "store_game-android"},
};

TEST_F(MenuLinks, OfflineNoButtonOfTheMenuDoesNothing) {
    for (const std::string_view on : {"desktop", "browser", "android", "ios"}) {
        SCOPED_TRACE(on);
        launch({"--platform", std::string(on)});
        bootToMainMenu();
        // Takes the sounds made while booting, so that the check after the presses sees only what
        // the presses caused.
        effects("sound");
        reports.clear();
        for (const auto& [button, link] : kLinkButtons) {
            // The platform's game service shows these on iOS, where they are no links.
            const bool gameService = on == "ios" && (button == kMedals || button == kTopScores);
            // Outside a browser the store buttons are fully transparent, yet they are there.
            EXPECT_EQ(isEnabled(button), gameService) << button;
            press(button);
        }
        EXPECT_FALSE(isEnabled(kMoreGames)) << "the catalogue has only this game itself";
        press(kMoreGames);
        wait(kTurnMs);
        EXPECT_FALSE(shows("closeBtn"));
        EXPECT_THAT(effects("link"), IsEmpty());
        EXPECT_THAT(reports, Not(Contains(HasSubstr("link not opened"))));
        // On iOS the medals and top scores buttons are enabled, so pressing them may click.
        if (on != "ios") {
            EXPECT_THAT(effectNames("sound"), IsEmpty()) << "a disabled button does not click";
        }
    }
}

TEST_F(MenuLinks, OnlineEveryLinkOpensAndMoreGamesComesAliveWithItsCatalogue) {
    DevPortal portal;
    // Only the first catalogue request fails with status 500; a later one is answered, which the
    // second half of the test relies on.
    portal.fail(kCatalogue, dev_portal::Failure::httpError(500), 1);
    launch();
    // The portal's settings must be in place before the boot.
    ASSERT_EQ(changeSettings().parse(portal.settingsJson()), std::nullopt);
    bootToMainMenu();
    for (const auto& [button, link] : kLinkButtons) {
        pressWhenReady(button);
        EXPECT_THAT(effectNames("link"), Contains(HasSubstr(link))) << button;
    }
    EXPECT_FALSE(isEnabled(kMoreGames)) << "the download failed, and the copy lists this game";

    // Leaving and returning to the game brings a new catalogue request, and the single planned
    // failure is already used up.
    command("deactivate");
    command("activate");
    ASSERT_TRUE(waitUntil([this] { return isEnabled(kMoreGames); }));
    pressWhenReady(kMoreGames);
    pressWhenReady("closeBtn");
    EXPECT_FALSE(shows("closeBtn"));
}

}  // namespace
