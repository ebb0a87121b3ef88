/*
 * Starts the engine and keeps the modal state, during which the stage carries the engine's
 * settings instead of the game's. The constructor prepares the globals and the events; `start`
 * then checks and stores its arguments, activates the modules and enters the modal state for the
 * preloader. `iniScreenParams` saves the stage's settings and `restoreScreenParams` puts them
 * back, both guarded by `modal_`. Each announces the change with the same event, whose value is 1
 * on entering and 0 on leaving.
 */
#include "portal_engine/engine.h"

#include "platform/core/device.h"
#include "platform/display/input/context_menu.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/modules/gallery/gallery_manager.h"
#include "portal_engine/modules/module_achivments.h"
#include "portal_engine/modules/module_context_menu.h"
#include "portal_engine/modules/module_external_ads.h"
#include "portal_engine/modules/module_external_api.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/module_get_avatar.h"
#include "portal_engine/modules/module_get_challenge.h"
#include "portal_engine/modules/module_get_level.h"
#include "portal_engine/modules/module_get_set.h"
#include "portal_engine/modules/module_main_background.h"
#include "portal_engine/modules/module_portal_communicator.h"
#include "portal_engine/modules/module_preloader.h"
#include "portal_engine/modules/module_site_list.h"
#include "portal_engine/modules/skins/skin_manager.h"
#include "portal_engine/utils/engine_global_trace.h"

namespace portal_engine {

using namespace platform;
using namespace portal_api;

namespace {

// Places in the start action's list. The game's information comes last.
constexpr std::size_t kStageArgument = 1;
constexpr std::size_t kPlayButtonArgument = 6;
constexpr std::size_t kDebugArgument = 7;
constexpr std::size_t kOptionsArgument = 8;

// Options that are not a record change nothing. Without an "ads" key the ads setting stays as it
// was; with one, the key is also kept among the params, since the whole record is stored.
void updateOtherParams(const Value& options) {
    if (!options.isRecord()) {
        return;
    }
    if (options.record().contains("ads")) {
        EngineGlobal::set_ads(options["ads"].toText());
    }
    EngineGlobal::set_params(options.record());
}

/// The order matters: those that wait for the game settings listen before these are read.
void activateStartUpModules(const Value& stage) {
    EngineGlobal::module_external_api().activate();
    EngineGlobal::module_external_ads().activate({stage});
    EngineGlobal::module_context_menu().activate();
    EngineGlobal::module_site_list().activate();
    EngineGlobal::module_game_info().activate();
    EngineGlobal::module_get_set().activate();
    EngineGlobal::module_get_avatar().activate();
    EngineGlobal::module_get_level().activate();
    EngineGlobal::module_get_challenge().activate();
    EngineGlobal::module_achivments().activate();
    EngineGlobal::skin_manager().activate();
    EngineGlobal::gallery_manager().activate();
}

void takeSessionFromPage() {
    const std::string session = EngineGlobal::module_portal_communicator().getSessionIDFromPortal();
    // An answer of `kNoSession` must not replace a session id that is already set.
    if (session != EngineGlobal::kNoSession) {
        EngineGlobal::set_session_id(session);
    }
}

}  // namespace

Engine::Engine() {
    EngineGlobal::ini();
    EngineGlobal::set_engine(*this);
    contextMenu = std::make_shared<ContextMenu>();
    // The item is disabled, so the menu shows the version as a mere label.
    contextMenu->items.push_back({.caption = EngineGlobal::version(), .enabled = false});
    iniEvents();
}

// Decides whether the modal state touches the display state: on "Desktop" it is neither changed on
// entering nor put back on leaving.
bool Engine::isAppRuntime() {
    return device().playerType() == "Desktop";
}

void Engine::start(const List& arguments) {
    EngineGlobal::set_engine(*this);
    // The game's information and options are stored before the first module is activated, so that
    // modules can find them in `EngineGlobal`. The other branch activates no module and does not
    // enter the modal state.
    if (takeStartArguments(arguments)) {
        activateStartUpModules(argument(arguments, kStageArgument));
        takeSessionFromPage();
        perRun<EngineGlobalTrace>().ini(&EngineGlobal::stage(), "TavrolinEngine");
        iniScreenParams(/*showIndicator=*/true);
        EngineGlobal::module_preloader().activate(
            {argument(arguments, kPlayButtonArgument).toFlag(), tracker_.debugMode});
    } else {
        sendError(TavrolinApiMessage::kErrorBadArguments, TavrolinApiActions::INI);
    }
    // Reached on both paths, so a refused start is tracked too.
    tracker_.trackApi(TavrolinApiActions::INI);
}

bool Engine::takeStartArguments(const List& arguments) {
    // Both checks come before anything is stored, so a refused start leaves the earlier game
    // information in place. A stage found at its place also means that the list is not empty when
    // `back()` is called.
    if (!argument(arguments, kStageArgument).as<RuntimeStage>() || !arguments.back().isRecord()) {
        return false;
    }
    TavrolinApiGameInfo info;
    info.fromObject(arguments.back());
    EngineGlobal::set_game_info(info);
    tracker_.debugMode = argument(arguments, kDebugArgument).toFlag();
    updateOtherParams(argument(arguments, kOptionsArgument));
    return true;
}

void Engine::iniScreenParams(bool showIndicator) {
    // Entering twice would save the engine's own settings over the game's, and leaving would then
    // restore the wrong ones.
    if (modal_) {
        return;
    }
    modal_ = true;
    // Announced first, so that the backdrop and the dialogs come to lie above the API's cover.
    dispatchEvent(TavrolinApiInternalEvent(TavrolinApiInternalEvent::ENGINE_MODAL_FORM, Value(1)));

    RuntimeStage& screen = EngineGlobal::stage();
    savedScreen_ = {screen.align, screen.scaleMode(), screen.displayState()};
    screen.align = StageAlign::TopLeft;
    screen.setScaleMode(ScaleMode::NoScale);
    if (!isAppRuntime()) {
        screen.setDisplayState(DisplayState::Normal);
    }
    EngineGlobal::module_main_background().activate({showIndicator});
}

void Engine::restoreScreenParams() {
    // Outside the modal state `savedScreen_` holds defaults or the values of an earlier hold,
    // which must not reach the stage.
    if (!modal_) {
        return;
    }
    // A request remembered for a run after sign-in does not survive the end of a hold.
    lastArguments_.reset();
    // Cleared before the event goes out, so that its listeners already find `modal()` false.
    modal_ = false;
    EngineGlobal::module_main_background().clearModule();
    dispatchEvent(TavrolinApiInternalEvent(TavrolinApiInternalEvent::ENGINE_MODAL_FORM, Value(0)));

    RuntimeStage& screen = EngineGlobal::stage();
    screen.align = savedScreen_.align;
    screen.setScaleMode(savedScreen_.scaleMode);
    if (!isAppRuntime()) {
        screen.setDisplayState(savedScreen_.displayState);
    }
}

}  // namespace portal_engine
