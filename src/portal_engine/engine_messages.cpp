#include <algorithm>
#include <utility>

#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_api/tavrolin_api_links.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_music.h"
#include "portal_engine/engine_sound.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/module_get_avatar.h"
#include "portal_engine/modules/module_get_challenge.h"
#include "portal_engine/modules/module_get_level.h"
#include "portal_engine/modules/module_get_set.h"
#include "portal_engine/modules/module_portal_communicator.h"
#include "portal_engine/modules/module_top_panel.h"
#include "portal_engine/modules/structure/structure_challenge.h"
#include "portal_engine/remoting/gateways/user_gateway.h"

namespace portal_engine {

using namespace platform;
using namespace portal_api;

namespace {

using Api = TavrolinApiEvent;
using Close = EngineCloseEvent;

void iniAfterPreloading() {
    EngineGlobal::module_portal_communicator().activate();
    EngineGlobal::module_top_panel().activate();
    const ModuleGameInfo& info = EngineGlobal::module_game_info();
    if (info.top_panel()) {
        EngineGlobal::module_top_panel().iniPanel(
            info.top_panel_profile(), info.top_panel_music(), info.top_panel_sound(),
            info.top_panel_language(), info.top_panel_pause(), info.top_panel_full_screen());
    }
}

void showSharedLevels() {
    EngineGlobal::module_portal_communicator().linkSelect(TavrolinApiLinks::TO_GAME_LEVELS);
}

/// A close value that ends the modal state, whichever dialog began it, and what the game is told.
struct Ending {
    std::string_view closeValue;
    std::string_view apiEvent;
    bool tracked = true;
    void (*beforeMessage)() = nullptr;
    void (*afterMessage)() = nullptr;
};

/// The close values that are missing here concern sub-modules, whose parents react to them.
constexpr Ending kEndings[] = {
    {.closeValue = Close::PRELOADER_ON_RESULT,
     .apiEvent = Api::API_INITIALISED,
     .beforeMessage = iniAfterPreloading},
    {Close::SET_ON_CLOSE_BUTTON, Api::SEND_SET_CANCELED},
    {Close::SET_ON_RESULT, Api::SEND_SET_DONE},
    {Close::GALLERY_ON_CLOSE_BUTTON, Api::SEND_GALLERY_CANCELED},
    {Close::GALLERY_ON_RESULT, Api::SEND_GALLERY_DONE},
    {Close::SEND_LEVEL_ON_CLOSE_BUTTON, Api::SEND_LEVEL_CANCELED},
    {Close::SEND_LEVEL_ON_RESULT, Api::SEND_LEVEL_DONE},
    {.closeValue = Close::RATE_LEVEL_ON_CLOSE_BUTTON,
     .apiEvent = Api::RATE_LEVEL_CANCELED,
     .afterMessage = showSharedLevels},
    {.closeValue = Close::RATE_LEVEL_ON_RESULT,
     .apiEvent = Api::RATE_LEVEL_DONE,
     .afterMessage = showSharedLevels},
    {Close::AVATAR_ON_CLOSE_BUTTON, Api::SEND_AVATAR_CANCELED},
    {.closeValue = Close::AVATAR_ON_RESULT, .apiEvent = Api::SEND_AVATAR_DONE, .tracked = false},
    {Close::VIEW_SCORE_ON_CLOSE_BUTTON, Api::VIEW_SCORE_DONE},
    {Close::SUBMIT_SCORE_ON_CLOSE_BUTTON, Api::SEND_SCORE_CANCELED},
    {Close::SUBMIT_SCORE_ON_RESULT, Api::SEND_SCORE_DONE},
    {.closeValue = Close::PAUSE_ON_RESULT, .apiEvent = Api::PAUSE_OFF, .tracked = false},
    {Close::VIEW_ACHIVMENTS_CLOSE_BUTTON, Api::VIEW_MEDALS_DONE},
};

Value stored(std::string_view key, Value value) {
    EngineGlobal::setStoreValue(key, value);
    return value;
}

Value storedLanguage() {
    EngineGlobal::game_info().setLanguage(EngineDictionary::language());
    return stored(EngineGlobal::LANGUAGE, EngineDictionary::language());
}

/// A bus event that becomes one message, and how that message gets its value.
struct Relay {
    std::string_view busEvent;
    std::string_view apiEvent;
    Value (*value)() = [] { return Value(nullptr); };
    bool tracked = false;
};

constexpr Relay kRelays[] = {
    {EngineEvent::PAUSE_ACTIVATE, Api::PAUSE_ON, [] { return Value(EngineEvent::PAUSE_ACTIVATE); }},
    {EngineEvent::CHANGE_LANGUAGE, Api::LANGUAGE_ON_CHANGE, storedLanguage},
    {EngineEvent::CHANGE_MUSIC, Api::MUSIC_ON_CHANGE,
     [] { return stored(EngineGlobal::MUSIC, EngineMusic::music()); }},
    {EngineEvent::CHANGE_SOUND, Api::SOUND_ON_CHANGE,
     [] { return stored(EngineGlobal::SOUND, EngineSound::sound()); }},
    {EngineEvent::SET_INITIALIZED, Api::CURRENT_SET_ON_DATA,
     [] { return EngineGlobal::module_get_set().getGlobalSet(); }},
    {EngineEvent::LEVEL_INITIALIZED, Api::CURRENT_LEVEL_ON_DATA,
     [] { return EngineGlobal::module_get_level().getGlobalLevel(); }},
    {EngineEvent::AVATAR_INITIALIZED, Api::CURRENT_AVATAR_ON_DATA,
     [] { return EngineGlobal::module_get_avatar().getGlobalAvatar(); }},
    {EngineEvent::CHALLENGE_INITIALIZED, Api::CURRENT_CHALLENGE_ON_DATA,
     [] { return Value(EngineGlobal::module_get_challenge().challenge()); }},
    {EngineEvent::ACHIVMENT_LIST_ON_DATA, Api::MEDALS_ON_DATA},
    {.busEvent = EngineEvent::TAKE_ACHIVMENT, .apiEvent = Api::MEDALS_ON_CHANGE, .tracked = true},
};

}  // namespace

void Engine::iniEvents() {
    addEventListener(EngineEvent::FORM_CLOSE, this, &Engine::handlerOnEngineEvent);
    for (const Relay& relay : kRelays) {
        addEventListener(relay.busEvent, this, &Engine::handlerOnEngineEvent);
    }
    addEventListener(EngineEvent::USER_IS_LOGINED, this, &Engine::handlerUserIsLogined);
    addEventListener(EngineEvent::USER_IS_LOGOUTED, this, &Engine::handlerUserIsLogouted);
}

void Engine::handlerOnEngineEvent(const Event& event) {
    if (event.type() == EngineEvent::FORM_CLOSE) {
        onFormClose(event.value().text());
        return;
    }
    const Relay& relay = *std::ranges::find(kRelays, event.type(), &Relay::busEvent);
    if (relay.tracked) {
        tracker_.trackApi(relay.apiEvent);
    }
    sendMessage(relay.apiEvent, relay.value());
}

void Engine::onFormClose(std::string_view closeValue) {
    if (closeValue == Close::LOGIN_ON_RESULT || closeValue == Close::LOGIN_ON_CLOSE_BUTTON) {
        endOwnSignIn();
        return;
    }
    const auto* ending = std::ranges::find(kEndings, closeValue, &Ending::closeValue);
    if (ending == std::end(kEndings)) {
        return;
    }
    if (!endsFlowOutsideHold(closeValue)) {
        restoreScreenParams();
    }
    if (ending->beforeMessage) {
        ending->beforeMessage();
    }
    if (ending->tracked) {
        tracker_.trackApi(ending->apiEvent);
    }
    sendMessage(ending->apiEvent, closeValue);
    if (ending->afterMessage) {
        ending->afterMessage();
    }
}

bool Engine::endsFlowOutsideHold(std::string_view closeValue) {
    const bool ofScore = closeValue == Close::SUBMIT_SCORE_ON_RESULT ||
                         closeValue == Close::SUBMIT_SCORE_ON_CLOSE_BUTTON;
    return ofScore && std::exchange(scoreOutsideHold_, false);
}

void Engine::endOwnSignIn() {
    if (!std::exchange(ownSignIn_, false)) {
        return;
    }
    // Copied first, since leaving the modal state forgets it; run last, or it would be refused.
    const std::optional<List> request = lastArguments_;
    restoreScreenParams();
    if (request) {
        action(*request);
    }
}

void Engine::handlerUserIsLogined(const Event& event) {
    tracker_.trackApi("event_logined");
    EngineGlobal::set_login(true);
    EngineGlobal::set_session_id(
        event.value()[UserGateway::USER_SESSION_ID].toTextOr(EngineGlobal::kNoSession));
    EngineGlobal::set_user_profile(StructureProfile(event.value()[UserGateway::USER_PROFILE]));
}

void Engine::handlerUserIsLogouted() {
    tracker_.trackApi("event_logouted");
    EngineGlobal::set_login(false);
    EngineGlobal::set_session_id(EngineGlobal::kNoSession);
    EngineGlobal::set_user_profile(StructureProfile(nullptr));
}

void Engine::sendMessage(std::string_view event, Value value, int errorId) {
    dispatchEvent(TavrolinApiInternalEvent(TavrolinApiInternalEvent::ENGINE_SEND_MESSAGE,
                                           TavrolinApiMessage(event, std::move(value), errorId)));
}

void Engine::sendError(int errorId, Value value) {
    sendMessage(Api::ERROR, std::move(value), errorId);
}

}  // namespace portal_engine
