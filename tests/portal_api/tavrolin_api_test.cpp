/*
 * Drives the API from its start to single requests, against a scripted engine or a development
 * portal. `prepare` begins a run and registers the engine, `start` hands over the stage and the
 * names, and the expectations read what the engine received, what was `heard` and what the portal
 * was asked for. On Desktop and Android the built-in engine is reached at once, while in the
 * Browser a module must be downloaded first, so those tests step frames before looking. Engine
 * messages go the other way: the engine dispatches them, and the API relays them or acts on them.
 */
#include "portal_api/tavrolin_api.h"

#include <fmt/format.h>

#include "dev_portal/dev_portal.h"
#include "platform/codec/digest.h"
#include "platform/codec/json.h"
#include "platform/codec/module_manifest.h"
#include "platform/core/scheduler.h"
#include "platform/core/strings.h"
#include "platform/display/image.h"
#include "platform/display/runtime_stage.h"
#include "platform/settings/settings.h"
#include "portal_api/classes/portal_engine.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/classes/tavrolin_api_global.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_api/gui/background.h"
#include "support/framework_test.h"

namespace portal_api {
namespace {

using namespace platform;
using dev_portal::DevPortal;
using testing::ElementsAre;
using testing::IsEmpty;
using Internal = TavrolinApiInternalEvent;

constexpr std::string_view kModulePath = "/api/engine/engine.dat";
constexpr const char* kNoEngine = "event_error 4 null";
constexpr const char* kStartedAlone =
    "event_api_initialised -1 application loaded w/o Tavrolin API";

// Logs the actions it is given and answers from a table keyed by action name, which is the first
// argument. Tests fill `answers` beforehand to choose a reply and read `actions` afterwards.
struct ScriptedEngine final : PortalEngine {
    Value action(const List& arguments) override {
        actions.push_back(arguments);
        // The stage holds the engine, so the engine must not hold the stage.
        std::ranges::replace(actions.back(), Value(shared(runtimeStage())), Value("stage"));
        return answers[arguments.front().text()];
    }
    // Dispatches a message as the engine's own event; an error of -1 is what messages without an
    // error carry.
    void send(std::string_view event, Value value, int error = -1) {
        dispatchEvent(Internal(Internal::ENGINE_SEND_MESSAGE,
                               TavrolinApiMessage(event, std::move(value), error)));
    }

    Record answers;
    std::vector<List> actions;
};

class Api : public support::FrameworkTest {
protected:
    /// A new run in which an engine is linked, and `heard` notes messages with error and value.
    void prepare(Platform on) {
        newRun(on);
        engine = std::make_shared<ScriptedEngine>();
        // The factory hands out the same object on repeated starts, which keeps its log and
        // answers within the test's reach.
        engines().add(EngineRegistry::kBuiltIn, [this] { return engine; });
        for (const auto type : {TavrolinApiEvent::ERROR, TavrolinApiEvent::API_INITIALISED}) {
            TavrolinApi::addEventListener(type, run.get(), [this](const Event& event) {
                const auto& message = dynamic_cast<const TavrolinApiEvent&>(event).message();
                heard.push_back(fmt::format("{} {} {}", event.type(), message.error(),
                                            message.value().toText()));
            });
        }
    }

    static void start(bool multilanguage = false, std::string_view game = "glimmoraz") {
        TavrolinApi::ini(&runtimeStage(), "pembrisko", std::nullopt, game, multilanguage);
    }

    static bool coverIsOnTop() {
        const auto& children = runtimeStage().children();
        return !children.empty() && std::dynamic_pointer_cast<Background>(children.back());
    }

    std::shared_ptr<ScriptedEngine> engine;
};

TEST_F(Api, AnInstalledApplicationStartsItsEngineInsideTheCall) {
    prepare(Platform::Android);
    TavrolinApi::ini(nullptr, "pembrisko", std::nullopt);
    EXPECT_THAT(takeHeard(), ElementsAre("event_error 1 null"));
    listen(TavrolinApiExtended::dispatcher(), {Internal::INI_ENGINE_COMPLETED});
    start();

    // No frame has been stepped since the start, so the engine was reached within the call itself.
    EXPECT_THAT(heard, ElementsAre("api_ini_engine"));
    EXPECT_EQ(runtimeStage().children().back(), engine);
    const List& call = engine->actions.back();
    ASSERT_EQ(call.size(), 10U);
    EXPECT_EQ(call[0].text(), "action_ini");
    EXPECT_THAT(toJson(call[9]),
                testing::StartsWith(
                    R"({"site_name":"pembrisko","partner_name":null,"game_name":"glimmoraz",)"
                    R"("game_multilanguage":false,"game_languages":["ENG","ESP","UKR","RUS"],)"
                    R"("game_language":"ENG","api_version":"1.0.50","capabilities":)"));

    // A site name supplied by the engine wins over the one given to the start: quandelor replaces
    // pembrisko.
    engine->answers.set(TavrolinApiActions::GET_SITE_NAME, "quandelor");
    start();
    EXPECT_EQ(engine->actions.back().back()["site_name"].text(), "quandelor");
    EXPECT_EQ(runtimeStage().numChildren(), 2);
}

TEST_F(Api, ChoosesItsLanguageAtTheStart) {
    // A game with one language ignores the launch parameter. Otherwise an allowed parameter wins,
    // an empty one falls back to the device's uk, hence UKR, and the unlisted FRA leads to ENG
    // rather than to the device's language.
    const std::tuple<bool, const char*, const char*> cases[] = {
        {false, "RUS", "ENG"}, {true, "RUS", "RUS"}, {true, "", "UKR"}, {true, "FRA", "ENG"}};
    for (const auto& [multilanguage, parameter, language] : cases) {
        prepare(Platform::Desktop);
        device().language = "uk";
        device().launchParameters.set("language", parameter);
        start(multilanguage);
        EXPECT_EQ(TavrolinApi::language(), language) << parameter;
    }
}

TEST_F(Api, RelaysTheEnginesMessagesAndFollowsItsSettingsAndModalState) {
    prepare(Platform::Desktop);
    start();
    engine->send(TavrolinApiEvent::ERROR, "engine_save_avatar", 3);
    engine->send(TavrolinApiEvent::LANGUAGE_ON_CHANGE, "RUS");
    engine->send(TavrolinApiEvent::MUSIC_ON_CHANGE, false);
    // Language and music follow the messages above, whereas the sound state is asked of the
    // engine.
    engine->answers.set(TavrolinApiActions::GET_SOUND, false);
    EXPECT_THAT(heard, ElementsAre("event_error 3 engine_save_avatar"));
    EXPECT_EQ(TavrolinApi::language(), "RUS");
    EXPECT_FALSE(TavrolinApi::music());
    EXPECT_FALSE(TavrolinApi::sound());

    // A modal value of 1 lays the cover over the stage and 0 takes it away again. Between the two,
    // a resize to 1000 by 600 must bring its centre to 500, 300.
    engine->dispatchEvent(Internal(Internal::ENGINE_MODAL_FORM, 1));
    ASSERT_TRUE(coverIsOnTop());
    runtimeStage().resizeScreen(1000, 600);
    frames(1);
    EXPECT_EQ(runtimeStage().children().back()->bounds(nullptr).center(), (Point{500, 300}));
    engine->dispatchEvent(Internal(Internal::ENGINE_MODAL_FORM, 0));
    EXPECT_THAT(runtimeStage().children(), ElementsAre(engine));
}

TEST_F(Api, FillsInTheDefaultsOfItsRequests) {
    prepare(Platform::Desktop);
    start();
    // Clearing first removes the queries and the start action, so the comparison sees just the
    // five requests.
    engine->actions.clear();
    TavrolinApi::viewScore("b");
    TavrolinApi::sendScore("b", "Arcade", 7);
    TavrolinApi::unlockMedal("m", "Gold");
    TavrolinApi::saveImage(nullptr);
    TavrolinApi::getUrl("u");
    EXPECT_EQ(engine->actions,
              (std::vector<List>{{"action_view_score", "b", "filter_top"},
                                 {"action_submit_score", "b", "Arcade", 7, nullptr},
                                 {"action_unlock_medal", "m", "Gold", 0},
                                 {"action_save_image", nullptr, 640, 480, 1},
                                 {"action_get_url", "u", "_blank", nullptr}}));
}

TEST_F(Api, WithoutAnEngineTheGameStartsOnceItHasLoaded) {
    prepare(Platform::Browser);
    // With no bytes loaded the game is still loading, so the missing engine is reported but the
    // cover stays and the start is held back.
    device().bytesLoaded = 0;
    start();
    frames(3);
    EXPECT_THAT(takeHeard(), ElementsAre(kNoEngine));
    EXPECT_TRUE(coverIsOnTop());

    device().bytesLoaded = device().bytesTotal;
    frames(3);
    EXPECT_THAT(heard, ElementsAre(kStartedAlone));
    EXPECT_FALSE(coverIsOnTop());
    // Without an engine the setter has no effect, and the getter keeps reporting true.
    TavrolinApi::setSound(false);
    EXPECT_TRUE(TavrolinApi::sound());
    EXPECT_EQ(TavrolinApiExtended::action({TavrolinApiInternalActions::GET_GAME_PARAM}),
              Value(true));
    EXPECT_TRUE(TavrolinApi::medals().isNone());
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Api, ALinkThatNoEngineTakesLeadsToTheHomePageWithEscapedValues) {
    prepare(Platform::Desktop);
    changeSettings().site_home_pattern = "http://{site}.test";
    device().url = "http://a&b.test/game";
    start(false, "g&x=1");
    // The engine has no answer for this link, so it falls through to the home page; the second
    // link is answered with true and opens nothing. Values are escaped on the way: & becomes %26,
    // = becomes %3D and # becomes %23.
    TavrolinApi::navigateTo("game#top");
    engine->answers.set(TavrolinApiActions::NAVIGATE, true);
    TavrolinApi::navigateTo("game");
    EXPECT_THAT(links, ElementsAre("http://pembrisko.test/"
                                   "?utm_campaign=g%26x%3D1&utm_source=a%26b.test&utm_medium=error_"
                                   "navigate_api[game%23top]"));
}

TEST_F(Api, OnTheWebOnlyTheStartCallWaitsForTheDownloadedEngine) {
    const DevPortal portal;
    prepare(Platform::Browser);
    ASSERT_FALSE(changeSettings().parse(portal.settingsJson()));
    // Seven whole days give the stamp 7, which follows the version in the module's request.
    scheduler().setEpochMs(7 * 86'400'000);
    start();
    // Neither the second start nor the pause may be queued: the start action that arrives later
    // still names glimmoraz.
    start(false, "second");
    TavrolinApi::pause();
    frames(2);
    EXPECT_THAT(portal.requests(), ElementsAre("/api/engine/engine.dat?1.0.50_7"));
    ASSERT_EQ(engine->actions.size(), 3U) << "the two queries for the names, and the start";
    EXPECT_EQ(engine->actions.back()[4].text(), "glimmoraz");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Api, ABadEngineModuleCountsAsNone) {
    const auto manifest = [](std::string_view name) {
        return std::string(asText(encodeModuleManifest(name)));
    };
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"wrong digest", manifest("Engine"), false},
        {"unknown class", manifest("Other"), true},
        {"no manifest", "\177ELF", true},
        {"missing", "", true},
    };
    DevPortal portal;
    for (const auto& [name, module, digestMatches] : cases) {
        SCOPED_TRACE(name);
        portal.serve(kModulePath, module);
        if (module.empty()) {
            portal.fail(kModulePath, dev_portal::Failure::httpError(404));
        }
        prepare(Platform::Browser);
        changeSettings().asset_host = portal.origin();
        // The digest matches in all cases but the first, so that the others get past this check
        // and fail for their own reasons.
        changeSettings().engine_digest = sha256Hex(asBytes(digestMatches ? module : "other"));
        start();
        EXPECT_THAT(heard, IsEmpty());
        frames(3);
        EXPECT_THAT(heard, ElementsAre(kNoEngine, kStartedAlone));
        EXPECT_THAT(engine->actions, IsEmpty());
    }
}

TEST_F(Api, LoadsOutsideObjectsFromTrustedDomainsOnly) {
    DevPortal portal;
    const std::string picture = portal.origin() + "/pictures/avatar/1/40x40.png";
    prepare(Platform::Desktop);
    start();
    engine->actions.clear();
    const auto request = [&](const char* name, const Value& url) {
        engine->dispatchEvent(Internal(Internal::ENGINE_INI_EXTERNAL_DISPLAY_OBJECT,
                                       Record{{"name", name}, {"url", url}}));
        frames(2);
    };
    // The first URL carries the listed name only in its query, and the second entry is merely the
    // tail of the portal's host. Neither may match, which the empty request log proves.
    changeSettings().trusted_domains = {"portal.test", "27.0.0.1"};
    request("misleading", picture + "?@portal.test");
    request("part of a label", picture);
    EXPECT_THAT(portal.requests(), IsEmpty());

    changeSettings().trusted_domains = {"127.0.0.1"};
    request("missing", portal.origin() + "/none.png");
    // The redirect leads to a host outside the list, so the picture must not be delivered even
    // though the first URL was allowed.
    portal.redirect("/away", replaceAll(picture, "127.0.0.1", "localhost"));
    request("redirected", portal.origin() + "/away");
    request("empty", nullptr);
    request("logo", picture);
    // The failed and the redirected load produce no action, while the null URL and the picture
    // produce one each.
    ASSERT_EQ(engine->actions.size(), 2U);
    EXPECT_EQ(engine->actions[0][1].text(), "empty");
    const auto content = engine->actions[1][2].as<Image>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->parent(), engine->actions[1][3].as<Sprite>().get());
}

}  // namespace
}  // namespace portal_api
