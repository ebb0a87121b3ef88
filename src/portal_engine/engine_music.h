#pragma once

namespace portal_engine {

/// The portal's music switch; off until the start restores it.
struct EngineMusic {
    static bool music();
    /// Raises `EngineEvent::CHANGE_MUSIC`, also when nothing changes.
    static void setMusic(bool on);
};

}  // namespace portal_engine
