/*
 * Builds the pause dialog from its built-in script, and announces the pause on activation ahead of
 * the base class's work, so that listeners hear of it before the dialog exists.
 */
#include "portal_engine/modules/module_pause.h"

#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"

namespace portal_engine {

using namespace platform;

ModulePause::ModulePause() : PrototypeModule(MODULE_NAME, ModuleScript::builtIn("pause")) {
    addCloseHandler("handlerOnResult", EngineCloseEvent::PAUSE_ON_RESULT);
    closeAtOnceWith(EngineCloseEvent::PAUSE_ON_RESULT);
}

void ModulePause::activate(const List& /*arguments*/) {
    EngineEvent::raise(EngineEvent::PAUSE_ACTIVATE);
    PrototypeModule::activate();
}

}  // namespace portal_engine
