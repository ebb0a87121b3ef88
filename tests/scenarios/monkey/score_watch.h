#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/value.h"

namespace support {

/// The scores that the game itself sends, by the name of their leader board: those that reach the
/// portal engine, but for the monkey's own calls of the API, and those that go to the platform's
/// game service.
class ScoreWatch {
public:
    /// Puts an engine that notes them in the place of the built-in one. Once after every launch.
    void watch();
    /// While set, what reaches the engine is the monkey's own doing.
    void setOwnCall(bool own) { notes_->own = own; }

    /// What has been sent since the last call. `nativeCalls` are the effects of that kind.
    std::vector<std::string> take(const platform::List& nativeCalls);
    /// Whether the engine is there, through which scores go but on iOS.
    bool hasEngine() const { return notes_->engines > 0; }

private:
    struct Notes {
        bool own = false;
        int engines = 0;
        std::vector<std::string> boards;
    };

    std::shared_ptr<Notes> notes_ = std::make_shared<Notes>();
};

}  // namespace support
