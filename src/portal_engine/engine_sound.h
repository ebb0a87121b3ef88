#pragma once

namespace portal_engine {

/// The portal's sound switch; off until the start restores it.
struct EngineSound {
    static bool sound();
    /// Raises `EngineEvent::CHANGE_SOUND`, also when nothing changes.
    static void setSound(bool on);
};

}  // namespace portal_engine
