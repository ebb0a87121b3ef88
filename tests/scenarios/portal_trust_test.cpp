/*
 * Checks which hosts the game contacts and where a session may travel, by setting up portals whose
 * redirects, documents or picture addresses point elsewhere. A test scripts the portal, starts the
 * game, causes the download or link, and then compares three witnesses: the requests that reached
 * the other host, the recorded link or page effects, and the lines in reports. Reports and effects
 * pile up during a run, so they are emptied before the step under test. PortalOverHttps repeats
 * the idea with the scheme as the only difference between addresses.
 */
#include <algorithm>

#include "dev_portal/replies.h"
#include "dev_portal/world.h"
#include "platform/codec/json.h"
#include "platform/codec/picture.h"
#include "platform/core/strings.h"
#include "platform/store/disk.h"
#include "portal_engine/engine_global.h"
#include "scenarios/portal_scenario.h"
#include "support/hostile_host.h"
#include "support/process.h"

using namespace platform;

using portal_engine::EngineGlobal;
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
        // emplace() destroys the former portal and builds another, so the setup files have to be
        // written again to name the new one.
        portal.emplace();
        portal->writeSetup(folder.path());
    }

    // One host serves all the cases of a test and its count is never reset, so a case compares it
    // with the value from before.
    support::HostileHost hostile;
};

TEST_F(PortalTrust, NoDownloadFollowsARedirectToAnUntrustedHostButAPictureMay) {
    // The last two rows differ only in the query: the same picture may follow a redirect with
    // size=1 but not with session=1. The documents and the engine module may not follow at all.
    const struct {
        const char* kind;
        const char* path;
        const char* platform;
        const char* query;
        bool followed;
    } cases[] = {
        {"site list", "/api/xml/sites.xml", "browser", "?session=1", false},
        {"skin list", "/api/xml/skins.xml", "browser", "?session=1", false},
        {"game settings", "/api/xml/games/pembrisko/glimmoraz.xml", "browser", "?session=1", false},
        {"engine module", "/api/engine/engine.dat", "browser", "?session=1", false},
        {"catalogue", "/api/xml/mobile/games.xml", "android", "?session=1", false},
        {"picture", "/pictures/avatar/15/144x144.png", "android", "?session=1", false},
        {"picture", "/pictures/avatar/15/144x144.png", "android", "?size=1", true},
    };
    for (const auto& each : cases) {
        freshPortal();
        // The redirect keeps the path and adds the row's query, so a session in the address arises
        // only at the redirect.
        portal->redirect(each.path, hostile.origin() + each.path + each.query);
        reports.clear();
        const int reachedBefore = hostile.reached();
        const auto asked = [&] {
            return std::ranges::any_of(portal->requests(), [&](const std::string& target) {
                // Matches by prefix, because the game's own request may carry a query after the
                // path.
                return target.starts_with(each.path);
            });
        };
        startAsGuest({"--platform", each.platform, "--url", portal->origin() + "/game"});
        // Pictures are asked for only once the list of further games opens, while the documents
        // are fetched during the start. The string_view makes this a comparison of text, not of
        // pointers.
        if (std::string_view(each.kind) == "picture") {
            pressWhenReady("_AssetMainMenuMoreGamesBtn");
            EXPECT_TRUE(waitUntil(asked));
            wait(1000);
        }

        const std::string row = std::string(each.kind) + " " + each.query;
        const bool stopped = std::ranges::any_of(
            reports, [](const std::string& line) { return contains(line, "request stopped"); });
        EXPECT_TRUE(asked()) << row << " was asked for";
        EXPECT_EQ(hostile.reached() > reachedBefore, each.followed) << row;
        // A redirect is either followed or reported as stopped, so this must be the exact opposite
        // of the check before it.
        EXPECT_EQ(stopped, !each.followed) << row;
        EXPECT_THAT(reports, testing::Each(testing::Not(HasSubstr("session=1")))) << row;
    }
}

TEST_F(PortalTrust, AHostileSiteListLeadsNoSessionOffTheTrustedHosts) {
    // Takes the ordinary site list and swaps the portal's origin for the hostile one throughout,
    // so the list stays well formed and only its hosts are wrong.
    portal->serve("/api/xml/sites.xml",
                  replaceAll(dev_portal::readData("sites.xml", portal->origin()), portal->origin(),
                             hostile.origin()));
    startInPage();
    pressOnPanel("btn_login");
    signIn();
    awaitDialog(support::Dialog::kNone);
    // Drops the links recorded so far, so that the four below are exactly those of navigateTo.
    effects("link");

    for (const char* target : {"profile", "game-score", "portal-logo", "game-walkthrough"}) {
        api("navigateTo", {target});
    }
    const auto links = effectNames("link");
    // Guards the loop, which would pass without checking anything if no link had been opened.
    ASSERT_EQ(links.size(), 4U);
    for (const std::string& link : links) {
        EXPECT_THAT(link, StartsWith(portal->origin() + "/go/")) << link;
        EXPECT_THAT(link, HasSubstr("&session=")) << "a trusted host still sees it";
    }
    // The list is reported once as a whole, not once for each address it names.
    EXPECT_THAT(reports,
                Contains(HasSubstr("site list names an untrusted or empty address")).Times(1));
    EXPECT_EQ(hostile.reached(), 0);
}

/// A leader board whose two rows show that avatar.
dev_portal::Failure boardWithAvatars(const std::string& avatar) {
    List rows;
    for (const char* nickname : {"Kenji", "Lukas"}) {
        // The size is read before the row is added, so the ratings come out as 1 and 2.
        rows.emplace_back(Record{{"rating", static_cast<int>(rows.size()) + 1},
                                 {"user_nickname", nickname},
                                 {"score", 10},
                                 {"user_avatar_40x40", avatar}});
    }
    // A scripted answer doesn't have to be an error: fail() also delivers this well-formed
    // success, in place of the portal's own board.
    return dev_portal::Failure::reply(
        dev_portal::success(Record{{"game_name", "Ostrevane"},
                                   {"leader_board", Record{{"leader_board_sort", "filter_top"},
                                                           {"structure", List{}},
                                                           {"score", std::move(rows)}}}}));
}

/// Pictures on a host that the settings do not name, as a catalogue or a portal may give them.
class PortalPictures : public support::PortalScenario {
protected:
    static constexpr std::uint32_t kMagenta = 0xFFFF00FF;
    static constexpr int kSide = 144;

    /// How many pixels of the screen show the pictures' colour.
    int shownPixels() {
        const auto file = folder.path() / "screen.png";
        command("shot " + file.string());
        const auto screen = decodePicture(readFile(file).value());
        // Only exact matches count. Pixels blended at a scaled picture's edge are left out, which
        // is why the tests ask for fewer pixels than the pictures' full area.
        return static_cast<int>(std::ranges::count(screen->pixels(), kMagenta));
    }

    support::HostileHost pictures{std::string(asText(encodePng(Bitmap(kSide, kSide, kMagenta)))),
                                  "image/png"};
};

TEST_F(PortalPictures, ACatalogueIconFromAnyHostIsShownOnItsTile) {
    // Only addresses under /pictures move to the other host; the rest of the catalogue still
    // points to the portal.
    portal->serve("/api/xml/mobile/games.xml",
                  replaceAll(dev_portal::readData("catalogue.xml", portal->origin()),
                             portal->origin() + "/pictures", pictures.origin() + "/pictures"));
    startAsGuest({"--platform", "android"});
    pressWhenReady("_AssetMainMenuMoreGamesBtn");
    ASSERT_TRUE(waitUntil([&] { return pictures.reached() >= 3; }));
    wait(1000);

    // Three icons at their full 144 by 144 would cover 62,208 pixels. The limit of 30,000 leaves
    // room for tiles that show them smaller.
    EXPECT_GT(shownPixels(), 3 * 100 * 100) << "three tiles show their icons";
    EXPECT_THAT(reports, testing::Each(testing::Not(HasSubstr("not trusted"))));
}

TEST_F(PortalPictures, AnAvatarFromAnyHostIsShownButNoneWhoseAddressCarriesTheSession) {
    portal->fail("getScore", boardWithAvatars(pictures.origin() + "/pictures/avatar/1/40x40.png"),
                 1);
    startAsGuest();
    api("viewScore", {boardId("Arcade Mode")});
    awaitDialog(support::Dialog::kLeaderBoard);
    // Two rows share the address, yet one request is expected: the picture is fetched once and
    // shown twice.
    ASSERT_TRUE(waitUntil([&] { return pictures.reached() == 1; }));
    wait(1500);
    EXPECT_GT(shownPixels(), 2 * 30 * 30) << "both rows show the avatar";
    closeDialog(support::Dialog::kLeaderBoard);

    // The path differs from the first avatar's, so a picture kept from before can't stand in for
    // it. The first scripted board served one call only, hence a second one here.
    portal->fail("getScore",
                 boardWithAvatars(pictures.origin() + "/pictures/avatar/2/40x40.png?session=1"), 1);
    reports.clear();
    api("viewScore", {boardId("Arcade Mode")});
    awaitDialog(support::Dialog::kLeaderBoard);
    wait(1500);
    // Still the one request of the first board, so the address with the session was never sent.
    EXPECT_EQ(pictures.reached(), 1);
    EXPECT_THAT(reports, Contains(HasSubstr("request not sent")));
    EXPECT_THAT(reports, testing::Each(testing::Not(HasSubstr("session=1"))));
}

/// The development portal over https, on a certificate of its own that the game is told to trust,
/// so that every host of the settings uses https.
class PortalOverHttps : public support::PortalScenario {
protected:
    // The order matters: the key and certificate must exist before the portal is built on them,
    // and the variable that makes OpenSSL trust the certificate must be set before the game
    // starts. The certificate names the loopback address as a subject alternative name, because
    // clients match an address against that. EXPECT is used since ASSERT returns from the
    // function, which a constructor doesn't allow.
    PortalOverHttps() {
        const auto key = folder.path() / "key.pem";
        const auto certificate = folder.path() / "certificate.pem";
        support::Process signing(
            {"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
             "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
        EXPECT_EQ(signing.wait(), 0) << signing.errors();
        portal.emplace(0, dev_portal::DevPortal::Certificate{certificate, key});
        portal->writeSetup(folder.path());
        setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    }
    // The variable belongs to the whole process and would otherwise still be set for later tests.
    ~PortalOverHttps() override { unsetenv("SSL_CERT_FILE"); }

    void signInOnThePanel() {
        pressOnPanel("btn_login");
        signIn();
        awaitDialog(support::Dialog::kNone);
    }

    /// The same address on plain http.
    static std::string onHttp(std::string_view address) {
        return replaceAll(address, "https://", "http://");
    }
};

TEST_F(PortalOverHttps, ALinkThatCarriesTheSessionIsNeverOpenedOnHttp) {
    // The hosts stay the trusted ones and only the scheme changes, so a check of the host alone
    // would let these addresses through. The links must still begin with the portal's https
    // origin.
    portal->serve("/api/xml/sites.xml",
                  onHttp(dev_portal::readData("sites.xml", portal->origin())));
    startAsGuest({"--platform", "browser", "--url", portal->origin() + "/game"});
    signInOnThePanel();
    effects("link");

    for (const char* target : {"profile", "game-score", "game-walkthrough"}) {
        api("navigateTo", {target});
    }
    const auto links = effectNames("link");
    ASSERT_EQ(links.size(), 3U);
    for (const std::string& link : links) {
        EXPECT_THAT(link, StartsWith(portal->origin() + "/go/")) << link;
        EXPECT_THAT(link, HasSubstr("&session=" + EngineGlobal::session_id()));
    }
    EXPECT_THAT(reports,
                Contains(HasSubstr("site list names an untrusted or empty address")).Times(1));
}

TEST_F(PortalOverHttps, ThePortalsSignInPagesNeverTakeTheClientHashOverHttp) {
    // The site's link on http, in the settings and in the downloaded list, and the game on the
    // portal's own page, whose links carry no session: only the hash that binds the sign-in.
    const std::string onHttps = folder.read("settings.json");
    folder.write("settings.json", replaceAll(onHttps, R"("link":"https://)", R"("link":"http://)"));
    // Makes sure that the replacement found its text; otherwise the test would run on unchanged
    // settings.
    ASSERT_NE(folder.read("settings.json"), onHttps);
    portal->serve("/api/xml/sites.xml",
                  onHttp(dev_portal::readData("sites.xml", portal->origin())));
    startAsGuest({"--platform", "browser", "--url", portal->origin() + "/game"});
    command("page checkGameLocal true");
    pressOnPanel("btn_login");

    for (const char* button : {"btn_join", "btn_forgot", "btn_facebook"}) {
        reports.clear();
        choose(support::Dialog::kSignIn, button);
        EXPECT_THAT(effectNames("link"), testing::IsEmpty()) << button;
        EXPECT_THAT(reports, Contains(HasSubstr("link not opened"))) << button;
        EXPECT_THAT(reports, testing::Each(testing::Not(HasSubstr(EngineGlobal::hash()))))
            << button;
        // The waiting dialog opens even though no link did. Closing it leads back to the sign-in
        // dialog, where the next button is.
        closeDialog(support::Dialog::kWaiting);
    }
}

TEST_F(PortalOverHttps, OnlyAPageOnHttpsIsHandedTheSession) {
    const struct {
        std::string page;
        bool handed;
    } cases[] = {{onHttp(portal->origin()) + "/game", false}, {portal->origin() + "/game", true}};
    for (const auto& each : cases) {
        // A session outlives a restart, so without this the second case would start signed in and
        // find no btn_login.
        portal->endSessions();
        startAsGuest({"--platform", "browser", "--url", each.page});
        effects("page");
        signInOnThePanel();

        const std::string session = EngineGlobal::session_id();
        // Searching the calls for the placeholder of a missing session would prove nothing.
        ASSERT_NE(session, EngineGlobal::kNoSession);
        const List calls = effects("page");
        // Looks through the arguments of all page calls, whatever their names, so a session handed
        // over by another call is found too.
        const bool handed = std::ranges::any_of(
            calls, [&](const Value& call) { return contains(toJson(call["args"]), session); });
        EXPECT_EQ(handed, each.handed) << each.page;
    }
}

TEST_F(PortalOverHttps, APictureWhoseAddressCarriesTheSessionIsNeverFetchedOnHttp) {
    // A trusted host of loopback on plain http, which counts what reaches it.
    support::HostileHost trustedOnHttp("", "image/png", "127.0.0.1");
    startAsGuest({"--platform", "browser", "--url", portal->origin() + "/game"});
    signInOnThePanel();
    const std::string session = EngineGlobal::session_id();
    ASSERT_NE(session, EngineGlobal::kNoSession);

    // Three spellings of a session parameter: plain, in capitals, and with its first letter
    // percent-encoded behind another parameter. A plain search for "session=" would find only the
    // first.
    for (const char* query : {"?session=", "?SESSION=", "?a=1&%73ession_hash="}) {
        std::string avatar = trustedOnHttp.origin() + "/a.png";
        avatar += query;
        avatar += session;
        portal->fail("getScore", boardWithAvatars(avatar), 1);
        reports.clear();
        api("viewScore", {boardId("Arcade Mode")});
        awaitDialog(support::Dialog::kLeaderBoard);
        wait(1000);
        // The count runs on through the rounds, so zero here also covers late requests from
        // earlier ones.
        EXPECT_EQ(trustedOnHttp.reached(), 0) << query;
        EXPECT_THAT(reports, Contains(HasSubstr("request not sent"))) << query;
        EXPECT_THAT(reports, testing::Each(testing::Not(HasSubstr(session)))) << query;
        closeDialog(support::Dialog::kLeaderBoard);
    }
}

}  // namespace
