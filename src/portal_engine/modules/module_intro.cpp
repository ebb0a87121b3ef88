/*
 * Prepares the intro once the game's settings are in, and later shows it or closes at once when
 * there is nothing to play.
 */
#include "portal_engine/modules/module_intro.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/forms/form.h"
#include "portal_engine/modules/module_game_info.h"

namespace portal_engine {

using namespace platform;

ModuleIntro::ModuleIntro() : PrototypeModule(MODULE_NAME, ModuleScript::builtIn("intro")) {
    addCloseHandler("handlerOnResult", EngineCloseEvent::INTRO_ON_RESULT);
}

void ModuleIntro::activate(const List& arguments) {
    // The flag is copied out, because the callback may run after the argument list is gone.
    const auto prepare = [this, debug = argument(arguments, 0).toFlag()] {
        if (EngineGlobal::module_game_info().intro() && !debug) {
            PrototypeModule::activate();
        } else {
            // Skips the base activation, yet still raises INTRO_INITIALIZED, so that a waiting
            // caller can go on.
            start();
        }
    };
    // Before the document is in, intro() answers its default of true, so deciding earlier could
    // ignore the portal's setting.
    EngineGlobal::module_game_info().whenLoaded({this, prepare});
}

void ModuleIntro::start() {
    PrototypeModule::start();
    EngineEvent::raise(EngineEvent::INTRO_INITIALIZED);
}

void ModuleIntro::show(bool skip) {
    const Form* intro = skip ? nullptr : getFormByID(":form:intro");
    if (intro) {
        execute(":form:intro:set:intro");
    }
    // A form without its clip stays hidden, and would never complete.
    if (!intro || !intro->active()) {
        close(EngineCloseEvent::INTRO_ON_RESULT);
    }
}

}  // namespace portal_engine
