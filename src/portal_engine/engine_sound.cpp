/*
 * Keeps one on/off flag per run; a write stores it before raising the event, so a listener that
 * calls sound() reads the new value.
 */
#include "portal_engine/engine_sound.h"

#include "platform/core/run.h"
#include "portal_engine/events/engine_event.h"

namespace portal_engine {

namespace {

struct SoundSwitch {
    bool on = false;
};

}  // namespace

bool EngineSound::sound() {
    return platform::perRun<SoundSwitch>().on;
}

void EngineSound::setSound(bool on) {
    platform::perRun<SoundSwitch>().on = on;
    EngineEvent::raise(EngineEvent::CHANGE_SOUND, on);
}

}  // namespace portal_engine
