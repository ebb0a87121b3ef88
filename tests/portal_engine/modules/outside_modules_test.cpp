/*
 * Plays outside portals and advertisement networks against the engine's two external modules, with
 * simulated clients whose success, failure and delay the test sets. A test calls prepare, which
 * opens a new run and serves the client manifests, and then mostly connect, which loads the
 * settings and waits for both modules. Calls that reach a client are read back with takeCalls, and
 * events on the bus with takeHeard. Both empty what they return, so a check covers just the time
 * since the last one.
 */
#include <fmt/format.h>

#include "pilot/effects.h"
#include "pilot/stand_ins/outside_clients.h"
#include "platform/codec/module_manifest.h"
#include "platform/core/strings.h"
#include "portal_engine/modules/module_external_ads.h"
#include "portal_engine/modules/module_external_api.h"
#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kSent = "event_form_close engine_close_submit_score_on_result";
constexpr auto kNotSent = "event_form_close engine_close_submit_score_on_close_button";

/// Later than any of the modules waits for a client.
constexpr double kTooLateMs = 45'000;

enum class Clients { Absent, Failing, Working };

class OutsideModules : public RuntimeFixture {
protected:
    // The page has to be opened first, because that begins a new run: the behaviour is kept per
    // run and the listeners are bound to the run, so neither can be set up earlier. It also lets a
    // test call this once per case in a loop.
    void prepare(Clients clients) {
        openPage();
        if (clients != Clients::Absent) {
            pilot::provideOutsideClients();
            behaviour().works = clients == Clients::Working;
        }
        changeSettings().kongregate_api_url = serveModule(KongregateClient::kClassName);
        changeSettings().mindjolt_api_url = serveModule(MindJoltClient::kClassName);
        changeSettings().newgrounds_api_url = serveModule(NewgroundsClient::kClassName);
        EngineGlobal::ini();
        listenFor({EngineEvent::FORM_CLOSE, ExternalAdsEvent::START, ExternalAdsEvent::FINISH,
                   ExternalAdsEvent::SKIP});
    }

    /// Starts both modules on a host that has those outside portals and no leader boards.
    void connect(const std::string& portals, const std::string& adSettings = "") {
        api().activate();
        ads().activate();
        loadSettings("<top_score>0</top_score><api>" + portals + "</api>", adSettings);
        waitUntil(
            [] { return api().external_api_initialized() && ads().external_ads_initialized(); });
        // Calls made while connecting are thrown away, so a test compares only what its own
        // actions cause.
        takeCalls();
    }

    std::string serveModule(std::string_view className) {
        const std::string path = "/" + std::string(className);
        portal.serve(path, std::string(asText(encodeModuleManifest(className))));
        return portal.origin() + path;
    }

    // Writes a call as its name and its arguments with commas between them. An empty argument
    // still leaves its comma, as in mindjolt.submitScore(40,).
    static std::vector<std::string> takeCalls() {
        std::vector<std::string> calls;
        for (const Value& effect : pilot::takeEffects()) {
            calls.push_back(effect["name"].text() + "(" + effect["args"].toText() + ")");
        }
        return calls;
    }

    static pilot::OutsideBehaviour& behaviour() { return perRun<pilot::OutsideBehaviour>(); }
    static ModuleExternalApi& api() { return EngineGlobal::module_external_api(); }
    static ModuleExternalAds& ads() { return EngineGlobal::module_external_ads(); }
};

// The first case switches on two portals and shows that Kongregate is taken before MindJolt.
// Neither of these gets a call for the medal, while Kizi gets it as a second score. MindJolt is
// given a board name only when its leader board setting is on.
TEST_F(OutsideModules, EachPortalGetsScoresAndMedalsInItsOwnWay) {
    const struct {
        std::string portals;
        std::string_view apiName;
        std::vector<std::string> calls;
    } cases[] = {
        {"<kongregate>1</kongregate><mindjolt>1</mindjolt>",
         "kongregate",
         {"kongregate.submitStatistic(Arcade,40)"}},
        {"<mindjolt>1</mindjolt>", "mindjolt", {"mindjolt.submitScore(40,)"}},
        {"<mindjolt><mindjold_leaderboard>1</mindjold_leaderboard></mindjolt>",
         "mindjolt",
         {"mindjolt.submitScore(40,arcade)"}},
        {"<newgrounds>1</newgrounds>",
         "newgronds",
         {"newgrounds.sendScore(Arcade,40)", "newgrounds.unlockMedal(Pupil)"}},
        {"<kizi>1</kizi>", "kizi", {"kizi.reportScore(Arcade,40)", "kizi.reportScore(Pupil,2)"}},
    };
    for (const auto& [portals, apiName, calls] : cases) {
        SCOPED_TRACE(portals);
        prepare(Clients::Working);
        connect(portals);
        EXPECT_NE(api().getApi(apiName), nullptr);
        api().submit_score("id", "Arcade", 40, false);
        api().unlock_achivment("id", "Pupil", 0);
        EXPECT_EQ(takeCalls(), calls);
        EXPECT_THAT(awaitHeard(), ElementsAre(kSent));
    }
}

TEST_F(OutsideModules, ASubmissionEndsWithoutAWorkingClientToo) {
    for (const auto clients : {Clients::Absent, Clients::Failing}) {
        for (const std::string name : {"kongregate", "mindjolt", "newgrounds", "kizi"}) {
            prepare(clients);
            connect(fmt::format("<{0}>1</{0}>", name));
            api().submit_score("id", "Arcade", 40, false);
            // Read without waiting: the close value has to be raised before submit_score returns.
            // Kizi reports the score as sent with both kinds of client, the other three as not
            // sent.
            EXPECT_THAT(takeHeard(), ElementsAre(name == "kizi" ? kSent : kNotSent)) << name;
        }
    }
}

TEST_F(OutsideModules, ASilentPortalFailsAndItsLateAnswerIsIgnored) {
    prepare(Clients::Working);
    behaviour().answerMs = kTooLateMs;
    listenFor({EngineEvent::EXTERNAL_API_INITIALIZED});
    api().activate();
    loadSettings("<api><kizi>1</kizi></api>");
    // Waits one second past the late answer. The event may be heard only once, from giving up on
    // Kizi, and the answer at 45,000 ms must neither raise it again nor make the api available.
    host.wait(kTooLateMs + 1000);
    EXPECT_THAT(takeHeard(), ElementsAre(EngineEvent::EXTERNAL_API_INITIALIZED));
    EXPECT_EQ(api().getApi("kizi"), nullptr);

    prepare(Clients::Working);
    behaviour().answerMs = kTooLateMs;
    connect("<mindjolt>1</mindjolt>");
    api().submit_score("id", "Arcade", 40, false);
    host.wait(kTooLateMs + 1000);
    // One value after 46 seconds: the submission was given up, and the late answer did not add a
    // second close value.
    EXPECT_THAT(takeHeard(), ElementsAre(kNotSent));
}

TEST_F(OutsideModules, OnlyAPageGivesOutsideHostsAccess) {
    for (const auto platform : {Platform::Browser, Platform::Android}) {
        prepare(Clients::Working);
        loadSettings();
        device().platform = platform;
        changeSettings().intergi_hosts = {"ads.example"};
        EngineGlobal::set_ads("intergi");
        ads().activate();
        EXPECT_EQ(std::ranges::count(takeCalls(), "intergi.allowHosts(ads.example)"),
                  platform == Platform::Browser ? 1 : 0);
    }
}

TEST_F(OutsideModules, TheNetworksOwnLeaderBoardsKeepTheScore) {
    prepare(Clients::Working);
    api().activate();
    // Unlike connect, this does not set top_score to 0, which leaves the score to the network's
    // own boards.
    loadSettings("<api><kongregate>1</kongregate></api>");
    waitUntil([] { return api().external_api_initialized(); });
    takeCalls();
    api().submit_score("id", "Arcade", 40, false);
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(OutsideModules, AModuleComesOnlyFromThePortalsOwnHosts) {
    const std::string elsewhere = replaceAll(portal.origin(), "127.0.0.1", "localhost");
    portal.serve("/named", std::string(asText(encodeModuleManifest(MindJoltClient::kClassName))));
    portal.redirect("/moved", elsewhere + "/named");
    const struct {
        std::string named;
        std::vector<std::string> hosts;
        std::string fetched;
        bool connected;
    } cases[] = {
        {elsewhere + "/named", {"localhost"}, "/named", true},
        {elsewhere + "/named", {"host", "www.localhost"}, "/MindJoltClient", true},
        {portal.origin() + "/moved", {}, "/moved", false},
        {portal.origin() + "/KongregateClient", {}, "/KongregateClient", false},
    };
    for (const auto& [named, hosts, fetched, connected] : cases) {
        prepare(Clients::Working);
        changeSettings().mindjolt_hosts = hosts;
        device().launchParameters.set("mjPath", named);
        connect("<mindjolt>1</mindjolt>");
        // The last request shows how far the loading went: a redirect that was followed would end
        // in /named, not in /moved.
        EXPECT_EQ(portal.requests().back(), fetched) << named;
        EXPECT_EQ(api().mindjolt() != nullptr, connected) << named;
    }
}

TEST_F(OutsideModules, EveryAdvertisementEndsAndLeavesTheStageAsItWas) {
    // The scales field tells whether the stage is in ShowAll right after showAd. In these cases
    // ad_start comes only from mochiads with working clients, and an Intergi client that has no
    // advertisement ends in ad_skip instead of ad_finish.
    const struct {
        std::string option;
        Clients clients;
        bool hasAd;
        bool scales;
        std::vector<std::string> events;
    } cases[] = {
        {"mochiads", Clients::Working, true, true, {"ad_start", "ad_finish"}},
        {"mochiads", Clients::Working, false, true, {"ad_start", "ad_finish"}},
        {"mochiads", Clients::Failing, true, false, {"ad_finish"}},
        {"mochiads", Clients::Absent, true, false, {"ad_finish"}},
        {"intergi", Clients::Working, true, false, {"ad_finish"}},
        {"intergi", Clients::Working, false, false, {"ad_skip"}},
        {"intergi", Clients::Failing, true, false, {"ad_finish"}},
        {"intergi", Clients::Absent, true, false, {"ad_finish"}},
        {"cpmstar", Clients::Working, true, true, {"ad_finish"}},
        {"cpmstar", Clients::Absent, true, false, {"ad_finish"}},
    };
    for (const auto& [option, clients, hasAd, scales, events] : cases) {
        SCOPED_TRACE(option);
        prepare(clients);
        behaviour().hasAd = hasAd;
        EngineGlobal::set_ads(option);
        connect("<mindjolt>1</mindjolt>", "<mochiads>1</mochiads>");
        EXPECT_EQ(ads().active(), option == "cpmstar" ? "mindjolt" : option);

        const int objects = runtimeStage().numChildren();
        ads().showAd();
        EXPECT_EQ(runtimeStage().scaleMode() == ScaleMode::ShowAll, scales);
        host.wait(2 * behaviour().answerMs);
        EXPECT_EQ(takeHeard(), events);
        EXPECT_EQ(runtimeStage().numChildren(), objects);
        EXPECT_EQ(runtimeStage().scaleMode(), ScaleMode::NoScale);
    }
}

TEST_F(OutsideModules, AnAdvertisementThatGoesOnTooLongIsCutOffOnce) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"mochiads", {"ad_start", "ad_finish"}},
        {"intergi", {"ad_skip"}},
        {"mindjolt", {"ad_finish"}},
    };
    for (const auto& [option, events] : cases) {
        SCOPED_TRACE(option);
        prepare(Clients::Working);
        behaviour().answerMs = kTooLateMs;
        EngineGlobal::set_ads(option);
        connect("<mindjolt>1</mindjolt>", "<mochiads>1</mochiads>");
        ads().showAd();
        // At 44,000 ms the client, whose answer is due at 45,000, has not replied, so the events
        // heard here come from the module's own time limit. The 2000 ms that follow go past the
        // answer, which must add nothing.
        host.wait(kTooLateMs - 1000);
        EXPECT_EQ(takeHeard(), events);
        EXPECT_EQ(runtimeStage().getChildByName("advertisement"), nullptr);
        EXPECT_EQ(runtimeStage().scaleMode(), ScaleMode::NoScale);
        host.wait(2000);
        EXPECT_THAT(takeHeard(), IsEmpty());
    }
}

TEST_F(OutsideModules, WithoutANetworkAndInDebugModeNothingIsShown) {
    // The first case connects without the mochiads entry in the advertisement settings, and the
    // second asks for debug mode. Both have to report a start and a finish before showAd returns,
    // so whoever waits for the end can go on.
    for (const auto& [option, debug] : {std::pair{"mochiads", false}, {"intergi", true}}) {
        prepare(Clients::Working);
        EngineGlobal::set_ads(option);
        connect("<mindjolt>1</mindjolt>");
        ads().showAd(debug);
        EXPECT_THAT(takeHeard(), ElementsAre("ad_start", "ad_finish"));
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
}

}  // namespace
}  // namespace portal_engine
