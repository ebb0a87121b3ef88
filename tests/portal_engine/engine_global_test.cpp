/*
 * Exercises the engine's global state and what is built from it: the stored session and settings,
 * the first language, service addresses, replaceable modules, the log, outgoing links and sharing.
 * Tests introduce a game or restart the fixture, raise events or call actions, then compare the
 * stored values or the addresses that the fixture's outside object was asked to open. Order
 * matters in them, since a restart drops changed settings and the introduction of the game must
 * come after the settings and device values it depends on.
 */
#include "platform/codec/digest.h"
#include "platform/codec/json.h"
#include "platform/services/page_bridge.h"
#include "platform/services/share_client.h"
#include "platform/settings/settings.h"
#include "platform/store/disk.h"
#include "portal_engine/engine_core_fixture.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/engine_music.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/structure/structure_profile.h"
#include "portal_engine/my_share_api.h"
#include "portal_engine/utils/engine_global_trace.h"
#include "support/temp_folder.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Hub = EngineCoreFixture;

// Signs in by raising the event a finished login raises, so the session and the nickname reach the
// global state without a dialog or a server.
void signIn(std::string_view session, std::string_view nickname) {
    EngineEvent::raise(
        EngineEvent::USER_IS_LOGINED,
        Record{{"user_session_id", session}, {"user_profile", Record{{"nickname", nickname}}}});
}

TEST_F(Hub, TheSessionIsUnreadableOnDiskAndOutlivesAKillAsDoesASignOut) {
    const support::TempFolder data;
    // Each call begins a new run on the same folder, so a value that survives it must have been
    // read back from disk.
    const auto comeBack = [&] {
        restart(data.path());
        introduceGame();
    };
    comeBack();
    EXPECT_EQ(EngineGlobal::session_id(), "-1");
    signIn("secret-session", "Mira");
    EngineMusic::setMusic(false);
    EngineDictionary::setLanguage("ukr");

    // The file is read while the run is still going, which proves that values are written at once
    // and not at an orderly exit. The key's name may be readable in it, the session's value may
    // not.
    const Bytes file = readFile(data.path() / "tavrolin_shared_object.json").value();
    EXPECT_THAT(std::string(asText(file)), HasSubstr("session_id"));
    EXPECT_THAT(std::string(asText(file)), Not(HasSubstr("secret-session")));

    // Drops what the first run told, so that the list below holds just the events of the restored
    // settings.
    takeTold();
    comeBack();
    EXPECT_EQ(EngineGlobal::session_id(), "secret-session");
    // "ukr" was set in lower case and comes back as UKR. The sound was not touched and is
    // announced with its default, true.
    EXPECT_THAT(takeTold(),
                ElementsAre("event_language_on_change UKR", "event_music_on_change false",
                            "event_sound_on_change true"));

    EngineEvent::raise(EngineEvent::USER_IS_LOGOUTED);
    comeBack();
    EXPECT_EQ(EngineGlobal::session_id(), "-1");

    // A plain text put under the session's key does not count as a session: the getter still
    // answers "-1", the value for nobody signed in.
    EngineGlobal::setStoreValue(EngineGlobal::SESSION_ID, "planted");
    EXPECT_EQ(EngineGlobal::session_id(), "-1");
}

TEST_F(Hub, TheFirstLanguageIsTheDevicesOnlyInAMultilingualGame) {
    struct Case {
        const char* device;
        bool multilanguage;
        const char* language;
    };
    // "ru-RU" gives RUS, so the region is ignored. The same language in a game with one language
    // gives ENG, and so do "de" and "zh-CN" even when the game has several.
    for (const Case& each : {Case{"ru-RU", true, "RUS"},
                             {"ru", false, "ENG"},
                             {"de", true, "ENG"},
                             {"zh-CN", true, "ENG"}}) {
        // Without a new run the language stored by the case before would be found, and the
        // device's would not be asked for.
        restart();
        device().language = each.device;
        introduceGame(gameInfo("app:/game", each.multilanguage));
        EXPECT_EQ(EngineGlobal::getStoreValue("language").text(), each.language) << each.device;
    }
}

TEST_F(Hub, TheClientHashOwesNothingToTheClockOrTheSeed) {
    const std::string first = EngineGlobal::hash();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    // Two calls in one run must agree, while the run after the restart must get another value, so
    // a constant would fail here.
    EXPECT_EQ(EngineGlobal::hash(), first);
    restart();
    EXPECT_NE(EngineGlobal::hash(), first);
}

TEST_F(Hub, AddressesKeepTheSchemeOfTheirHost) {
    // parse() answers the error, so nullopt means success. It is asserted because the addresses
    // below mean nothing if the settings were refused.
    ASSERT_EQ(changeSettings().parse(
                  R"({"api_host": "https://api.test", "asset_host": "http://files.test:81"})"),
              std::nullopt);
    // One host has https and the other http with a port, so a scheme fixed in the code, or one
    // shared by both hosts, would fail one of the two checks.
    EXPECT_EQ(EngineGlobal::gateway_url(), "https://api.test/amf-services/services/");
    EXPECT_EQ(EngineGlobal::xml_sites_url(), "http://files.test:81/api/xml/sites.xml");
}

TEST_F(Hub, TheDebugSwitchMarksTheVersionAndChangesTheHosts) {
    changeSettings().debug_api_host = "http://debug.test";
    // The switch goes on before ini(); the marked version and the debug host are expected after
    // that order of calls.
    EngineGlobal::set_local_debug(true);
    EngineGlobal::ini();
    EXPECT_EQ(EngineGlobal::version(), "1.0.89-dbg");
    EXPECT_EQ(EngineGlobal::gateway_url(), "http://debug.test/amf-services/services/");
}

TEST_F(Hub, AReplacedModuleIsFoundByItsGetterAndByItsName) {
    const auto replacement = std::make_shared<ModuleSiteList>();
    EngineGlobal::setModule(replacement);
    // Both lookups must lead to the very same object, hence the comparison of addresses. An
    // unknown name gives a null pointer, which callers of moduleByName have to expect.
    EXPECT_EQ(&EngineGlobal::module_site_list(), replacement.get());
    EXPECT_EQ(EngineGlobal::moduleByName("module_site_list"), replacement.get());
    EXPECT_EQ(EngineGlobal::moduleByName("module_unknown"), nullptr);
}

TEST_F(Hub, TheEnginesLogHasItsOwnNameTraceTypeAndConsole) {
    // Stands in for the web page and gathers the arguments of each call as JSON, so that log lines
    // can be searched as text. It answers with a Value, not with nullopt, so the call counts as
    // answered.
    struct Page final : PageBridge {
        std::optional<Value> call(std::string_view /*function*/, const List& arguments) override {
            lines += toJson(arguments);
            return Value();
        }
        void addCallback(std::string_view /*name*/, Callback<const List&> /*callback*/) override {}
        std::string address() const override { return {}; }

        std::string lines;
    };
    const auto page = std::make_shared<Page>();
    provide<PageBridge>(page);
    device().platform = Platform::Browser;
    // The portal API's console is switched off, so lines that still reach the page can come only
    // from the engine's own trace.
    perRun<portal_api::PageConsole>().disable();

    auto& trace = perRun<EngineGlobalTrace>();
    // With this third argument a TYPE_TRACE line is held back and a TYPE_MESSAGE line goes
    // through; the second argument becomes the prefix in square brackets.
    trace.ini(nullptr, "TavrolinEngine", "trace|message");
    trace.log(EngineGlobalTrace::TYPE_TRACE, "Engine", "filtered out");
    trace.log(EngineGlobalTrace::TYPE_MESSAGE, "Engine", "let through");
    EXPECT_THAT(page->lines,
                testing::AllOf(HasSubstr("[TavrolinEngine] "), HasSubstr("let through"),
                               Not(HasSubstr("filtered out"))));
}

TEST_F(Hub, AcceptsOnlyThePortalsFormOfEmailAddress) {
    for (const char* good : {"a@bc.de", "A.B-c_@Mail.Some-Host.INFO"}) {
        EXPECT_TRUE(EngineGlobal::checkEmail(good)) << good;
    }
    // The bad ones mark the limits: a host of one letter ("b.de"), endings of one or five letters
    // or with a digit, a plus in the name, a host that starts with a hyphen, a second @ and a line
    // break at the end. Endings of two and four letters pass above.
    for (const char* bad : {"", "@bc.de", "a@b.de", "a@bc.hosts", "a@bc.d", "a+b@bc.de", "a@bc",
                            "a@-c.de", "a@b@bc.de", "a@bc.d3", "a@bc.de\n"}) {
        EXPECT_FALSE(EngineGlobal::checkEmail(bad)) << bad;
    }
}

// Sets up a salt and three site entries, two of them for one site in different languages. The
// constructor runs before introduceGame(), which each test calls for itself because the address of
// the game decides the site.
class Links : public EngineCoreFixture {
protected:
    struct PortalPage final : PageBridge {
        std::optional<Value> call(std::string_view /*function*/,
                                  const List& /*arguments*/) override {
            // Any answer tells the engine that a portal page is there and handles the call.
            return 1;
        }
        void addCallback(std::string_view /*name*/, Callback<const List&> /*callback*/) override {}
        std::string address() const override { return {}; }
    };

    Links() {
        changeSettings().session_hash_text = "salt";
        changeSettings().sites = {{"pembrisko", "en", {"pem.test"}, "https://pem.test/"},
                                  {"morvandelle", "en", {"mor.test"}, "https://mor.test"},
                                  {"morvandelle", "ru", {"mor-ru.test"}, "https://mor-ru.test"}};
    }
};

TEST_F(Links, CarryTheCampaignAndTheSessionWithEveryValueEscaped) {
    introduceGame();
    // Nobody is signed in, so the nickname's place holds "null" and the session is -1. The hash is
    // the MD5 of the session followed by the salt: "-1" and "salt".
    EXPECT_EQ(EngineLinks::getURL("game"),
              "https://pem.test/go/glimmoraz/null/game/?utm_campaign=glimmoraz_mobile"
              "&utm_source=app&utm_medium=game&session=-1&session_hash=" +
                  md5HexOfText("-1salt"));

    restart();
    // The restart dropped the salt and the sites of the constructor. The address therefore comes
    // from this pattern, and the hash below is that of "s&1" alone.
    changeSettings().site_home_pattern = "https://{site}.test/";
    introduceGame(gameInfo("http://a&b=c/game"));
    signIn("s&1", "Я/?#");
    // Each value is escaped on its own: the slash in "a/b&c" becomes %2F and adds no path segment,
    // the & in the session cannot start a new parameter, and the Cyrillic letter turns into its
    // two UTF-8 bytes, %D0%AF.
    EXPECT_EQ(EngineLinks::getURL("a/b&c"),
              "https://pembrisko.test/go/glimmoraz/%D0%AF%2F%3F%23/a%2Fb%26c/"
              "?utm_campaign=glimmoraz_mobile"
              "&utm_source=a%26b%3Dc&utm_medium=a%2Fb%26c&session=s%261&session_hash=" +
                  md5HexOfText("s&1"));
}

TEST_F(Links, FollowTheSisterSiteThatHostsTheGameAndDropTheirQueryThere) {
    device().platform = Platform::Browser;
    introduceGame(gameInfo("http://www.mor.test/game"));
    EXPECT_EQ(EngineGlobal::site_name(), "morvandelle");
    EXPECT_EQ(EngineGlobal::partner_name(), "pembrisko");
    EXPECT_EQ(EngineGlobal::partner_domain(), "pem.test");

    // Called before a portal page exists, so the campaign is added. The address already has a
    // query, so the addition is joined with & and not with a second question mark. In a browser
    // the campaign has no "_mobile" at its end.
    EngineGlobal::getURL("http://x.test/?a=1", "_blank", "intro");
    // From here on a page answers, and the same kind of call opens the bare address. The order of
    // these two lines is what the first two expected addresses compare.
    provide<PageBridge>(std::make_shared<PortalPage>());
    EngineGlobal::getURL("http://x.test/", "_blank", "intro");
    // Selects the site's "ru" entry. Its link has no closing slash, yet the opened address has
    // exactly one before "go".
    EngineDictionary::setLanguage("RUS");
    EXPECT_EQ(engine->action({"action_navigate", "portal"}), Value(true));
    // The page shows this one by itself.
    EXPECT_EQ(engine->action({"action_navigate", "game-score"}), Value(true));
    EXPECT_THAT(
        outside->opened,
        ElementsAre(
            "http://x.test/?a=1&utm_campaign=glimmoraz&utm_source=www.mor.test&utm_medium=intro",
            "http://x.test/", "https://mor-ru.test/go/glimmoraz/null/portal/"));
}

TEST_F(Links, UseTheSitesFirstDomainForALanguageThatHasNoLinkOfItsOwn) {
    changeSettings().site_home_pattern = "https://{site}.test/";
    // The two additions are opposites: this one has a link and no domain, the next one a domain
    // and no link.
    changeSettings().sites.push_back({"pembrisko", "uk", {}, "https://pem-uk.test"});
    changeSettings().sites.push_back({"morvandelle", "es", {"mor-es.test"}});
    introduceGame();
    const ModuleSiteList& sites = EngineGlobal::module_site_list();
    EXPECT_EQ(sites.getSiteUrlBySiteName("pembrisko", "UK"), "https://pem-uk.test");
    // There is no "uk" entry for this site, so its first domain, mor.test, is used. The "es" entry
    // on the next line lacks a link and ends at the same place, not at its own mor-es.test.
    EXPECT_EQ(sites.getSiteUrlBySiteName("morvandelle", "UK"), "https://mor.test");
    EXPECT_EQ(sites.getSiteUrlBySiteName("morvandelle", "ES"), "https://mor.test");
    // A site without entries is built from the pattern, without the closing slash.
    EXPECT_EQ(sites.getSiteUrlBySiteName("quandelor", "RU"), "https://quandelor.test");
}

TEST_F(Hub, OfflineNoLinkIsOpenedAndNoLogLineShowsTheSession) {
    std::string log;
    // Both outputs of the log go into one text, so a session written to either of them would be
    // found.
    perRun<Log>().report = perRun<Log>().debug = [&](std::string_view line) { log += line; };
    introduceGame();
    signIn("secret-session", "Mira");
    for (const char* target : {"game-walkthrough", "partner-logo"}) {
        // The action answers true although nothing is opened, so its result does not tell a caller
        // that a page was shown.
        EXPECT_EQ(engine->action({"action_navigate", target}), Value(true));
    }
    EXPECT_THAT(outside->opened, IsEmpty());
    // Proves that the log was really captured; otherwise the check for the missing session would
    // pass on an empty text.
    EXPECT_THAT(log, HasSubstr("game-walkthrough"));
    EXPECT_THAT(log, Not(HasSubstr("secret-session")));
}

TEST_F(Hub, SharingAddsTheOptionsOfTheService) {
    changeSettings().share_url = "https://share.test/go";
    changeSettings().share_handle = "sharer";
    // The web client builds an address and opens it, which lets the options be read from the list
    // of opened pages.
    provide<ShareClient>(std::make_shared<WebShareClient>());
    for (const char* service : {"twitter", "yahoo", "yahoobkm"}) {
        EngineGlobal::add_this().share("a&b", service);
    }
    const std::string page = "https://share.test/go?service=";
    // Twitter gets a text with the handle, in which {{url}} stays as an escaped placeholder. Yahoo
    // gets an empty "dest", and "yahoobkm" gets nothing, so the service's whole name must match
    // and not just its beginning.
    EXPECT_THAT(
        outside->opened,
        ElementsAre(
            page +
                "twitter&url=a%26b&twitter=Check%20Out%20%7B%7Burl%7D%7D%20%28from%20%40sharer%29",
            page + "yahoo&url=a%26b&dest=", page + "yahoobkm&url=a%26b"));
}

}  // namespace
}  // namespace portal_engine
