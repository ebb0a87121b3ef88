#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class SoundStream;

/// What makes sounds audible: a host's sound device.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Reads the stream until it has finished, beginning no sooner than the next turn of the loop.
    virtual void play(std::shared_ptr<SoundStream> stream) = 0;
};

/// The host's side of the run's sound, reached with `perRun<Audio>()`.
struct Audio {
    /// Without one the game is silent, and otherwise behaves the same.
    std::unique_ptr<SoundOutput> output;
    /// If set, hears the name of each sound that starts.
    std::function<void(std::string_view name)> onSoundStarted;
};

}  // namespace platform
