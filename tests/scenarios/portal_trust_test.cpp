#include <algorithm>

#include "dev_portal/world.h"
#include "platform/core/strings.h"
#include "scenarios/portal_scenario.h"
#include "support/hostile_host.h"

using namespace platform;

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// A hostile portal on the loopback: it sends the game's downloads, or the addresses in its
/// documents, to a host that the settings do not trust.
class PortalTrust : public support::PortalScenario {
protected:
    void startInPage() {
        startAsGuest({"--platform", "browser", "--url", portal->origin() + "/game"});
    }

    /// A development portal of its own for each case, so that no redirect of one stays.
    void freshPortal() {
        portal.emplace();
        portal->writeSetup(folder.path());
    }

    support::HostileHost hostile;
};

TEST_F(PortalTrust, NoDownloadFollowsARedirectToAnUntrustedHost) {
    const struct {
        const char* kind;
        const char* path;
        const char* platform;
    } cases[] = {
        {"site list", "/api/xml/sites.xml", "browser"},
        {"skin list", "/api/xml/skins.xml", "browser"},
        {"game settings", "/api/xml/games/pembrisko/glimmoraz.xml", "browser"},
        {"engine module", "/api/engine/engine.dat", "browser"},
        {"catalogue", "/api/xml/mobile/games.xml", "android"},
        {"picture", "/pictures/avatar/15/144x144.png", "android"},
    };
    for (const auto& each : cases) {
        freshPortal();
        portal->redirect(each.path, hostile.origin() + each.path + "?session=1");
        reports.clear();
        const auto asked = [&] {
            return std::ranges::any_of(portal->requests(), [&](const std::string& target) {
                return target.starts_with(each.path);
            });
        };
        startAsGuest({"--platform", each.platform, "--url", portal->origin() + "/game"});
        if (std::string_view(each.kind) == "picture") {
            pressWhenReady("_AssetMainMenuMoreGamesBtn");
            EXPECT_TRUE(waitUntil(asked));
            wait(1000);
        }

        EXPECT_TRUE(asked()) << each.kind << " was asked for";
        EXPECT_EQ(hostile.reached(), 0) << each.kind;
        EXPECT_THAT(reports, Contains(HasSubstr("request stopped"))) << each.kind;
        EXPECT_THAT(reports, testing::Each(testing::Not(HasSubstr("session=1")))) << each.kind;
    }
}

TEST_F(PortalTrust, AHostileSiteListLeadsNoSessionOffTheTrustedHosts) {
    portal->serve("/api/xml/sites.xml",
                  replaceAll(dev_portal::readData("sites.xml", portal->origin()), portal->origin(),
                             hostile.origin()));
    startInPage();
    pressOnPanel("btn_login");
    signIn();
    awaitDialog(support::Dialog::kNone);
    effects("link");

    for (const char* target : {"profile", "game-score", "portal-logo", "game-walkthrough"}) {
        api("navigateTo", {target});
    }
    const auto links = effectNames("link");
    ASSERT_EQ(links.size(), 4U);
    for (const std::string& link : links) {
        EXPECT_THAT(link, StartsWith(portal->origin() + "/go/")) << link;
        EXPECT_THAT(link, HasSubstr("&session=")) << "a trusted host still sees it";
    }
    EXPECT_THAT(reports, Contains(HasSubstr("site list names an untrusted address")).Times(1));
    EXPECT_EQ(hostile.reached(), 0);
}

}  // namespace
