#include "portal_engine/engine_music.h"

#include "platform/core/run.h"
#include "portal_engine/events/engine_event.h"

namespace portal_engine {

namespace {

struct MusicSwitch {
    bool on = false;
};

}  // namespace

bool EngineMusic::music() {
    return platform::perRun<MusicSwitch>().on;
}

void EngineMusic::setMusic(bool on) {
    platform::perRun<MusicSwitch>().on = on;
    EngineEvent::raise(EngineEvent::CHANGE_MUSIC, on);
}

}  // namespace portal_engine
