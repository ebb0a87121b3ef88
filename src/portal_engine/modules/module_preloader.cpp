/*
 * Leads from the engine's start to the game. activate waits for the game info before the base
 * class builds the screen, and start then polls the loading and schedules the intro. Once the
 * loading is done, handlerOnProgressDone listens to the services that are not ready and runs again
 * at their reports until none is left. The end is either the challenge form or
 * PRELOADER_COMPLETED, and loadingComplete_ lets it happen once per activation.
 */
#include "portal_engine/modules/module_preloader.h"

#include <cmath>

#include "platform/core/device.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_achivments.h"
#include "portal_engine/modules/module_external_api.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/module_get_avatar.h"
#include "portal_engine/modules/module_get_challenge.h"
#include "portal_engine/modules/module_get_level.h"
#include "portal_engine/modules/module_get_set.h"
#include "portal_engine/modules/module_intro.h"
#include "portal_engine/modules/module_site_list.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kPollIntervalMs = 1000.0 / 30;
constexpr int kFramesBeforeIntro = 2;
constexpr double kFullPercent = 100;

/// Something that the game waits for, and the event with which it reports, also after a failure.
struct StartUpService {
    bool ready;
    std::string_view event;
};

// The ready flags are copies taken at the moment of the call, so the list has to be built anew for
// each check.
std::vector<StartUpService> startUpServices() {
    using Hub = EngineGlobal;
    return {
        {Hub::module_get_set().set_initialized(), EngineEvent::SET_INITIALIZED},
        {Hub::module_get_level().level_initialized(), EngineEvent::LEVEL_INITIALIZED},
        {Hub::module_get_avatar().avatar_initialized(), EngineEvent::AVATAR_INITIALIZED},
        {Hub::module_site_list().loaded(), EngineEvent::SITE_LIST_ON_DATA},
        {Hub::module_game_info().loaded(), EngineEvent::GAME_INFO_ON_DATA},
        {Hub::module_achivments().achivment_initialized(), EngineEvent::ACHIVMENT_LIST_ON_DATA},
        {Hub::module_get_challenge().challenge_initialized(), EngineEvent::CHALLENGE_INITIALIZED},
        {Hub::module_external_api().external_api_initialized(),
         EngineEvent::EXTERNAL_API_INITIALIZED},
        {Hub::module_intro().intro_initialised(), EngineEvent::INTRO_INITIALIZED},
    };
}

}  // namespace

ModulePreloader::ModulePreloader()
    : PrototypeModule(MODULE_NAME, ModuleScript::builtIn("preloader")) {
    addCloseHandler("handlerOnResult", EngineCloseEvent::PRELOADER_ON_RESULT);
    closeAtOnceWith(EngineCloseEvent::PRELOADER_ON_RESULT);
    addHandler("handlerOnResultIntro", &ModulePreloader::handlerOnResultIntro);
    addHandler("handlerOnProgressDone", &ModulePreloader::handlerOnProgressDone);
}

void ModulePreloader::activate(const List& arguments) {
    b_debug_ = argument(arguments, 1).toFlag();
    loadingComplete_ = false;
    variables.set("b_play_button", argument(arguments, 0).toFlag());
    variables.set("b_debug", b_debug_);
    // The variables are set before this wait, so they are in place whenever the base activation
    // runs.
    EngineGlobal::module_game_info().whenLoaded({this, [this] { PrototypeModule::activate(); }});
}

void ModulePreloader::start() {
    PrototypeModule::start();
    progressTimer_.startRepeating(kPollIntervalMs, {this, &ModulePreloader::pollProgress});
    EngineGlobal::delay({this, [this] { execute(":module:intro:set:intro"); }}, kFramesBeforeIntro);
}

void ModulePreloader::clearEvents() {
    // Without this the poll would go on raising PRELOADER_PROGRESS after the module has closed.
    progressTimer_.stop();
    PrototypeModule::clearEvents();
}

void ModulePreloader::pollProgress() {
    const double loaded = device().bytesLoaded;
    const double total = device().bytesTotal;
    // A total of zero counts as complete, which also keeps the division below from running with
    // it.
    const bool complete = total <= 0 || loaded >= total;
    // Debug mode goes on by itself as soon as the loading is complete. The poll stops there, but
    // this last round still reports 100 percent.
    if (complete && b_debug_) {
        handlerOnProgressDone();
    }
    // Rounded down so that 100 is reported only at the end: 999 of 1000 bytes give 99.
    const double percent = complete ? kFullPercent : std::floor(kFullPercent * loaded / total);
    EngineEvent::raise(EngineEvent::PRELOADER_PROGRESS,
                       Record{{"proc", percent}, {"loaded", loaded}, {"total", total}});
}

void ModulePreloader::handlerOnProgressDone() {
    progressTimer_.stop();
    auto& bus = EngineGlobal::engine();
    bool allReady = true;
    // A service that has become ready loses its listener and the others get one, so a late report
    // cannot call this handler again for a service already counted.
    for (const auto& [ready, event] : startUpServices()) {
        if (ready) {
            bus.removeEventListener(event, this, &ModulePreloader::handlerOnProgressDone);
        } else {
            bus.addEventListener(event, this, &ModulePreloader::handlerOnProgressDone);
            allReady = false;
        }
    }
    // In debug mode both the poll and the pre-game screen lead here.
    if (allReady && !loadingComplete_) {
        handlerLoadingGameComplete();
    }
}

void ModulePreloader::handlerLoadingGameComplete() {
    // Set before anything is executed or raised, so that a call coming back from there cannot
    // complete the loading twice.
    loadingComplete_ = true;
    if (EngineGlobal::module_get_challenge().pendingId()) {
        // With a challenge pending PRELOADER_COMPLETED is not raised here; the form takes over.
        execute(":form:challenge:set:challenge");
    } else {
        EngineEvent::raise(EngineEvent::PRELOADER_COMPLETED);
    }
}

void ModulePreloader::handlerOnResultIntro() {
    const bool cameForLevel = EngineGlobal::module_get_level().level_data().has_value();
    if (auto* intro = getModuleByID<ModuleIntro>(":module:intro")) {
        intro->show(cameForLevel);
    }
}

}  // namespace portal_engine
