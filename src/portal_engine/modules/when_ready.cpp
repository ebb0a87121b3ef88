/*
 * Runs a task at once, or parks it on the engine's event bus until the named event arrives.
 */
#include "portal_engine/modules/when_ready.h"

#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

using namespace platform;

void whenReady(bool ready, std::string_view event, Callback<> task) {
    if (ready) {
        task();
        return;
    }
    EngineGlobal::engine().addEventListener(event, task.owner(), [task](const Event& raised) {
        // The listener goes first, so a task that raises the same event again does not re-enter
        // itself.
        EngineGlobal::engine().removeEventListeners(raised.type(), task.owner());
        task();
    });
}

}  // namespace portal_engine
