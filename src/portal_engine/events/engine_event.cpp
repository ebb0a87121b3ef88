/*
 * Wraps a type and its value in an event and dispatches it on the engine's bus.
 */
#include "portal_engine/events/engine_event.h"

#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

void EngineEvent::raise(std::string_view type, platform::Value value) {
    EngineGlobal::engine().dispatchEvent(EngineEvent(type, std::move(value)));
}

}  // namespace portal_engine
