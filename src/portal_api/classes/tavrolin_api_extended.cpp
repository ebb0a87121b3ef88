/*
 * Routes the game's actions. The first start call stores its settings, raises the cover and loads
 * an engine; the call is held and replayed once the engine is there. Other actions go straight to
 * the engine, and a few queries fall back on the values in TavrolinApiGlobal when it gives no
 * answer. What the engine announces is raised again on the Router, the one dispatcher on which the
 * game listens. If no engine can be had, the game is still told that the API is initialised.
 */
#include "portal_api/classes/tavrolin_api_extended.h"

#include <fmt/format.h>

#include "platform/codec/address.h"
#include "platform/core/device.h"
#include "platform/core/run.h"
#include "platform/display/runtime_stage.h"
#include "platform/settings/settings.h"
#include "portal_api/classes/engine_loader.h"
#include "portal_api/classes/external_display_object.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/classes/tavrolin_api_global.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_api/gui/background.h"
#include "portal_api/utils/global_trace.h"

namespace portal_api {

using namespace platform;

namespace {

using Actions = TavrolinApiActions;
using Global = TavrolinApiGlobal;
using Internal = TavrolinApiInternalEvent;
using Message = TavrolinApiMessage;

/// The places of the start call's arguments that the router reads itself.
enum StartArgument : std::size_t { kStage = 1, kSiteName, kPartnerName, kGameName, kMultilanguage };

// Without an engine the value is empty, which callers treat like an engine that gave no answer.
Value engineAction(const List& arguments) {
    PortalEngine* engine = Global::engine();
    return engine ? engine->action(arguments) : Value();
}

Value engineActionOr(const List& arguments, const Value& fallback) {
    const Value answer = engineAction(arguments);
    return answer.isNone() ? fallback : answer;
}

// The link that failed ends up in the query: for a link "shop" the medium is
// error_navigate_api[shop]. The names are percent-encoded so that an "&" in one cannot split the
// query.
std::string fallbackAddress(std::string_view link) {
    return fmt::format("{}?utm_campaign={}&utm_source={}&utm_medium=error_navigate_api[{}]",
                       settings().siteHomePage(Global::site_name().value_or("")),
                       percentEncode(Global::game_name().value_or("null")),
                       percentEncode(Global::domain()), percentEncode(link));
}

// A true answer means that the engine took care of the link; otherwise the player is sent to the
// site's home page.
void navigate(const List& arguments) {
    if (!engineAction(arguments).toFlag()) {
        Global::getURL(fallbackAddress(argument(arguments, 1).toText()));
    }
}

// A game in one language always starts in English. Otherwise the launch variable wins, and the
// device's language serves when that is missing or empty.
std::string startLanguage() {
    if (!Global::multilanguage()) {
        return std::string(LanguageCodes::ENG);
    }
    const std::string requested = Global::launchvars()["language"].toTextOr();
    return requested.empty() ? device().language : requested;
}

/// The state behind `TavrolinApiExtended`, and the dispatcher on which the game listens.
class Router final : public EventDispatcher {
public:
    Value start(List arguments);

private:
    void begin(const List& arguments, RuntimeStage& stage);
    void followEngineSettings();

    void onEngineLoaded(const std::shared_ptr<PortalEngine>& engine);
    void replayStart();
    void startWithoutEngine();

    void handlerEngineMessage(const TavrolinApiEvent& event);
    void handlerExternalDisplayObject(const Event& event);
    void handlerEngineModalForm(const Event& event);
    void dispatchEventByMessage(const Message& message);

    /// Exists from the first start call on.
    std::shared_ptr<Background> cover_;
    // The first start call's arguments, without the game information, until the replay takes them.
    List heldStart_;
};

Value Router::start(List arguments) {
    const auto stage = argument(arguments, kStage).as<RuntimeStage>();
    if (!stage) {
        // Nothing has been stored yet, so the game can repeat the call with a stage.
        dispatchEventByMessage(Message(TavrolinApiEvent::ERROR, nullptr, Message::kErrorNoStage));
        return {};
    }
    Global::setStage(stage.get());
    // The cover doubles as the mark that a start has begun. The first call is only held; the
    // replay, and any later start call, finds the cover and goes on to the engine. One that comes
    // while the engine is still loading finds no engine and is dropped.
    if (!cover_) {
        begin(arguments, *stage);
        return {};
    }
    arguments.emplace_back(Global::getGameInfo().object());
    return engineAction(arguments);
}

void Router::begin(const List& arguments, RuntimeStage& stage) {
    perRun<GlobalTrace>().ini(&stage, "TavrolinApi");
    Global::set_site_name(argument(arguments, kSiteName));
    Global::set_partner_name(argument(arguments, kPartnerName));
    Global::set_game_name(argument(arguments, kGameName));
    Global::setMultilanguage(argument(arguments, kMultilanguage).toFlag());

    cover_ = std::make_shared<Background>(stage);
    cover_->setActive(true);
    Global::setLanguage(startLanguage());
    // The cover, the held arguments and the listener below must all be in place before loadEngine,
    // which may call back inside the call and so bring on the replay at once.
    heldStart_ = arguments;

    followEngineSettings();
    addEventListener(Internal::INI_ENGINE_COMPLETED, this, &Router::replayStart);
    loadEngine({this, &Router::onEngineLoaded});
}

// The router listens to itself: handlerEngineMessage raises the engine's changes here, and these
// listeners copy them into TavrolinApiGlobal, from where the fallback answers come. An event of
// these types has to be a TavrolinApiEvent, or the cast throws.
void Router::followEngineSettings() {
    const auto follow = [this](std::string_view type, void (*take)(const Value&)) {
        addEventListener(type, this, [take](const Event& event) {
            take(dynamic_cast<const TavrolinApiEvent&>(event).message().value());
        });
    };
    follow(TavrolinApiEvent::LANGUAGE_ON_CHANGE,
           [](const Value& code) { Global::setLanguage(code.optionalText()); });
    follow(TavrolinApiEvent::MUSIC_ON_CHANGE,
           [](const Value& on) { Global::setMusic(on.toFlag()); });
    follow(TavrolinApiEvent::SOUND_ON_CHANGE,
           [](const Value& on) { Global::setSound(on.toFlag()); });
}

void Router::onEngineLoaded(const std::shared_ptr<PortalEngine>& engine) {
    if (!engine) {
        dispatchEventByMessage(Message(TavrolinApiEvent::ERROR, nullptr, Message::kErrorNoEngine));
        // Never at once: the game listens for the start only after its start call has returned.
        Global::stage()->addEventListener(Stage::ENTER_FRAME, this, &Router::startWithoutEngine);
        return;
    }
    // The engine is set and listened to before the completion is announced, because the replay
    // sends it the start call and its messages during that call must reach the game.
    Global::setEngine(engine);
    Global::stage()->addChild(engine);
    engine->addEventListener(Internal::ENGINE_SEND_MESSAGE, this, &Router::handlerEngineMessage);
    engine->addEventListener(Internal::ENGINE_INI_EXTERNAL_DISPLAY_OBJECT, this,
                             &Router::handlerExternalDisplayObject);
    engine->addEventListener(Internal::ENGINE_MODAL_FORM, this, &Router::handlerEngineModalForm);
    dispatchEventByMessage(Message(Internal::INI_ENGINE_COMPLETED));
}

void Router::replayStart() {
    removeEventListener(Internal::INI_ENGINE_COMPLETED, this, &Router::replayStart);
    // Emptied by the exchange, so the arguments are not kept after the replay. Since the cover
    // exists by now, start appends the game information and passes them to the engine.
    start(std::exchange(heldStart_, {}));
}

void Router::startWithoutEngine() {
    // Checked on each frame until the whole program has loaded; only then is the listener dropped
    // and the start announced, once.
    if (device().bytesLoaded != device().bytesTotal) {
        return;
    }
    Global::stage()->removeEventListener(Stage::ENTER_FRAME, this, &Router::startWithoutEngine);
    dispatchEventByMessage(
        Message(TavrolinApiEvent::API_INITIALISED, "application loaded w/o Tavrolin API"));
    cover_->setActive(false);
}

void Router::handlerEngineMessage(const TavrolinApiEvent& event) {
    const Message& message = event.message();
    // A new event is raised from the message's parts, so the game hears it from the router and
    // needs no access to the engine.
    dispatchEventByMessage(Message(message.event(), message.value(), message.error_id()));
}

void Router::handlerExternalDisplayObject(const Event& event) {
    // The clip goes on the stage itself, not into the engine.
    loadExternalDisplayObject(*Global::stage(), event.value());
}

void Router::handlerEngineModalForm(const Event& event) {
    // Only the value 1 raises the cover; any other number lowers it.
    cover_->setActive(event.value().toNumber() == 1);
}

void Router::dispatchEventByMessage(const Message& message) {
    dispatchEvent(TavrolinApiEvent(message));
}

}  // namespace

Value TavrolinApiExtended::action(const List& arguments) {
    const std::string& name = argument(arguments, 0).text();
    if (name == Actions::INI) {
        return perRun<Router>().start(arguments);
    }
    if (name == TavrolinApiInternalActions::GET_GAME_PARAM) {
        // With no answer from an engine, a game parameter counts as true.
        return engineActionOr(arguments, true);
    }
    if (name == Actions::GET_LANGUAGE) {
        return engineActionOr(arguments, Global::language());
    }
    if (name == Actions::GET_SOUND) {
        // The conversion comes after the fallback, so the game gets a flag whichever side
        // answered.
        return engineActionOr(arguments, Global::sound()).toFlag();
    }
    if (name == Actions::GET_MUSIC) {
        return engineActionOr(arguments, Global::music()).toFlag();
    }
    if (name == Actions::NAVIGATE) {
        navigate(arguments);
        // Whether the engine took the link or the fallback address was opened is not passed on to
        // the caller.
        return {};
    }
    // Names not handled above, unknown ones included, are left to the engine; without one they
    // come back empty.
    return engineAction(arguments);
}

EventDispatcher& TavrolinApiExtended::dispatcher() {
    return perRun<Router>();
}

}  // namespace portal_api
