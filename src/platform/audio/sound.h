#pragma once

#include <memory>
#include <string_view>

#include "platform/core/events.h"

namespace platform {

class SoundStream;

/// One playback of a sound. It plays on whether or not anybody holds it, and raises SOUND_COMPLETE
/// when the last repetition has run out on the scheduler's clock, with or without a sound device.
class SoundChannel final : public EventDispatcher {
public:
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    /// Channels come from `playSound`.
    explicit SoundChannel(std::shared_ptr<SoundStream> stream);

    /// 0 is silent and 1, the start, is full. Set right after `playSound`, it holds from the first
    /// sample on.
    double volume() const { return volume_; }
    void setVolume(double volume);

    /// From -1, left only, through 0 to 1, right only.
    double pan() const { return pan_; }
    void setPan(double pan);

    bool playing() const { return stream_ != nullptr; }

    /// Ends the playback for good, without a completion. Safe twice.
    void stop() { dispose(); }
    void dispose() override;

private:
    void applyLevels();
    void complete();

    std::shared_ptr<SoundStream> stream_;
    double volume_ = 1;
    double pan_ = 0;
};

/// Starts the built-in sound of that name, to be heard `loops` times in a row but at least once.
/// Null when there is no such sound.
std::shared_ptr<SoundChannel> playSound(std::string_view name, int loops = 0);

}  // namespace platform
