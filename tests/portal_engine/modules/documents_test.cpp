/*
 * Feeds settings and site lists to the engine through a test portal and asks the two modules what
 * they made of them. Settings come as fragments through loadSettings() or from kSettingsPath
 * through loadServedSettings(); the site list is loaded by activate() and, when fetched, awaited
 * with loaded(). Tests that go through several documents call openPage() between them.
 */
#include <fmt/format.h>

#include "platform/codec/packed_object.h"
#include "platform/core/log.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using dev_portal::Failure;
using testing::IsEmpty;
using testing::StartsWith;

using Documents = RuntimeFixture;

const ModuleGameInfo& game() {
    return EngineGlobal::module_game_info();
}

const ModuleSiteList& sites() {
    return EngineGlobal::module_site_list();
}

// Both flags get the same content but read it differently. Empty content leaves intro true and
// top_panel false, and a lone child element does the reverse. A number counts when it is not zero,
// so -0.5 is true and 0.0 false; the word true is no number and gives false.
TEST_F(Documents, FlagsAreNumbers) {
    const struct {
        std::string content;
        bool plain;
        bool container;
    } cases[] = {
        {"", true, false},       {" 1 ", true, true},    {"-0.5", true, true},
        {"0.0", false, false},   {"true", false, false}, {"<a/>", false, true},
        {"1<a/>", false, false},
    };
    for (const auto& [content, plain, container] : cases) {
        openPage();
        loadSettings(fmt::format("<intro>{0}</intro><top_panel>{0}</top_panel>", content));
        EXPECT_EQ(game().intro(), plain) << content;
        EXPECT_EQ(game().top_panel(), container) << content;
    }

    openPage();
    // A repeated element counts as neither of its copies, so two intros of 1 read as false. Absent
    // flags differ: menu_walktrought stays true, external_ads false.
    loadSettings("<intro>1</intro><intro>1</intro><buttons><more_games>0</more_games></buttons>");
    EXPECT_FALSE(game().intro());
    EXPECT_FALSE(game().getGameInfo("menu_more_games"));
    EXPECT_TRUE(game().getGameInfo("menu_walktrought"));
    EXPECT_FALSE(game().getGameInfo("external_ads"));
}

TEST_F(Documents, TheFirstFittingHostChoosesTheSet) {
    std::string sets;
    for (const std::string pattern : {"*", "*.lab.org", "www.lab.org", "localhost"}) {
        // The pattern doubles as the game name, so the name read back tells which set was taken.
        sets += fmt::format(
            "<set><hosts><host>{0}</host></hosts><params><api><kizi><kizi_game_name>{0}"
            "</kizi_game_name></kizi></api></params></set>",
            pattern);
    }
    portal.serve(kSettingsPath, "<game><settings>" + sets + "</settings></game>");

    const std::pair<std::string, std::string> cases[] = {
        {"www.lab.org", "*.lab.org"}, {"a.www.lab.org", "*"}, {"lab.org", "*"}, {"localhost", "*"}};
    for (const auto& [domain, chosen] : cases) {
        openPage("http://" + domain + "/game");
        loadServedSettings();
        EXPECT_EQ(game().kizi_game_name(), chosen) << domain;
    }
}

TEST_F(Documents, IdentifiersComePacked) {
    // The identifier is found under a key called any, and the field beside it is passed over. What
    // cannot be unpacked reads as an empty string.
    const std::string packed = packObject(Record{{"any", "id-1"}, {"other", 2}});
    loadSettings("<api><newgrounds><newgrounds_api_id>" + packed +
                     "</newgrounds_api_id><newgrounds_encryption_key>junk"
                     "</newgrounds_encryption_key></newgrounds></api>",
                 "<mochiads><id>" + packed + "</id><res>8x6</res></mochiads>");
    EXPECT_EQ(game().newgrounds_api_id(), "id-1");
    EXPECT_EQ(game().newgrounds_encryption_key(), "");
    EXPECT_EQ(game().mochiads_obj(), (Record{{"id", "id-1"}, {"res", "8x6"}}));

    openPage();
    // A bad id costs the whole record, res included, although mochiads() stays true.
    loadSettings("", "<mochiads><res>8x6</res><id>junk</id></mochiads>");
    EXPECT_TRUE(game().mochiads());
    EXPECT_TRUE(game().mochiads_obj().empty());
}

TEST_F(Documents, TheBuiltInCopiesStandInForWhatCannotBeHad) {
    for (const auto& failure : {Failure::httpError(403), Failure::garbage()}) {
        openPage();
        portal.fail(kSettingsPath, failure);
        portal.fail("/api/xml/sites.xml", failure);
        // The value must turn from true to false below, which shows that the built-in settings
        // were read and the default did not merely survive.
        EXPECT_TRUE(game().achivments()) << "the default, before any document";

        EngineGlobal::module_site_list().activate();
        loadServedSettings();
        waitUntil([] { return sites().loaded(); });
        EXPECT_FALSE(game().achivments());
        EXPECT_EQ(sites().getSiteNameByGameUrl("www.morvandelle.localhost"), "morvandelle");
    }
}

TEST_F(Documents, ALinkAskedForEarlyUsesTheBuiltInList) {
    EXPECT_THAT(EngineLinks::getURL("portal"), StartsWith(portal.origin() + "/go/"));
}

TEST_F(Documents, ADownloadedSiteListWithoutALinkGivesWayToTheBuiltInOne) {
    // Empty, blank and absent links are refused alike. Two addresses are asked for in each pass,
    // yet exactly one report is expected.
    for (const char* link : {"<link></link>", "<link> </link>", ""}) {
        openPage();
        std::vector<std::string> reports;
        perRun<Log>().report = [&reports](std::string_view line) { reports.emplace_back(line); };
        portal.serve("/api/xml/sites.xml",
                     fmt::format(R"(<sites><set default="1"><site_name>pembrisko</site_name>
                       <domains><domain language="en" default="1">
                       <hosts><host default="1">localhost</host></hosts>{}</domain></domains>
                       </set></sites>)",
                                 link));
        EngineGlobal::module_site_list().activate();
        waitUntil([] { return sites().loaded(); });

        for (const char* target : {"profile", "game-score"}) {
            EXPECT_THAT(EngineLinks::getURL(target), StartsWith(portal.origin() + "/go/")) << link;
        }
        EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr(
                                 "site list names an untrusted or empty address")))
            << link;
    }
}

TEST_F(Documents, AnInstalledApplicationRequestsNeither) {
    device().platform = Platform::Android;
    EngineGlobal::module_site_list().activate();
    // No wait comes first: the list must be loaded as soon as activate() returns.
    EXPECT_TRUE(sites().loaded());
    loadServedSettings();
    EXPECT_FALSE(game().top_score());
    EXPECT_THAT(portal.requests(), IsEmpty());
}

TEST_F(Documents, SiteLookupsFallBackOnTheDefaults) {
    // Default sets, domains and hosts stand last among their siblings, so taking the first entry
    // would fail.
    portal.serve("/api/xml/sites.xml", R"(<sites>
      <set default="0"><site_name>second</site_name><domains>
        <domain language="ru" default="0"><hosts><host>second.ru</host></hosts>
          <link>http://ru.localhost</link></domain>
        <domain language="en" default="1"><link>http://en.localhost</link>
          <hosts><host default="0">cdn.org</host><host default="1">second.org</host></hosts></domain>
      </domains></set>
      <set default="1"><site_name>main</site_name><domains>
        <domain language="en" default="1"><link>http://home.localhost</link>
          <hosts><host default="1">main.org</host></hosts></domain>
      </domains></set></sites>)");
    EngineGlobal::module_site_list().activate();
    waitUntil([] { return sites().loaded(); });

    // RU finds the ru domain, while lower-case ru falls back to the default en one. An unlisted
    // site falls back to the default set, main.
    EXPECT_EQ(sites().getSiteUrlBySiteName("second", "RU"), "http://ru.localhost");
    EXPECT_EQ(sites().getSiteUrlBySiteName("second", "ru"), "http://en.localhost");
    EXPECT_EQ(sites().getSiteUrlBySiteName("unlisted", "RU"), "http://home.localhost");
    EXPECT_EQ(sites().getDomainBySiteName("second"), "second.org");
    EXPECT_EQ(sites().getDomainBySiteName("unlisted"), "main.org");
    EXPECT_EQ(sites().getSiteNameBySiteName("unlisted"), "main");
    // A subdomain of a non-default host still identifies its site. An unknown host gives nullopt,
    // with no fallback to main.
    EXPECT_EQ(sites().getSiteNameByGameUrl("files.cdn.org"), "second");
    EXPECT_EQ(sites().getSiteNameByGameUrl("elsewhere.org"), std::nullopt);
}

}  // namespace
}  // namespace portal_engine
