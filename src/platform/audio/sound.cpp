/*
 * Starts sounds and keeps their channels alive. `playSound` opens a stream, wraps it in a channel
 * and gives the same stream to the output, if there is one. The channel's end comes from a timer
 * on the scheduler, not from the device, so completion is raised in a silent run too.
 */
#include "platform/audio/sound.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/sound_stream.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/core/strings.h"
#include "platform/store/files.h"

namespace platform {
namespace {

/// Keeps the channels that nobody else holds alive until they end.
struct PlayingChannels {
    void add(std::shared_ptr<SoundChannel> channel) {
        // Ended channels are let go here, when the next sound starts, and not at the moment they
        // end.
        std::erase_if(channels, [](const auto& each) { return !each->playing(); });
        channels.push_back(std::move(channel));
    }

    std::vector<std::shared_ptr<SoundChannel>> channels;
};

/// Within 0 and 1; not-a-number gives 0.
float toLevel(double share) {
    return share > 0 ? static_cast<float>(std::min(share, 1.0)) : 0;
}

}  // namespace

SoundChannel::SoundChannel(std::shared_ptr<SoundStream> stream) : stream_(std::move(stream)) {
    scheduler().after(stream_->durationMs(), {this, &SoundChannel::complete});
}

void SoundChannel::setVolume(double volume) {
    volume_ = volume;
    applyLevels();
}

void SoundChannel::setPan(double pan) {
    pan_ = pan;
    applyLevels();
}

void SoundChannel::dispose() {
    if (stream_) {
        stream_->stop();
        stream_.reset();
    }
    EventDispatcher::dispose();
}

void SoundChannel::applyLevels() {
    if (stream_) {
        // Panning only weakens the far side, as levels are capped at 1. Volume 0.5 with pan 0.5
        // gives 0.5 * 0.5 = 0.25 on the left and 0.5 * 1 on the right.
        stream_->setLevels(toLevel(volume_) * toLevel(1 - pan_),
                           toLevel(volume_) * toLevel(1 + pan_));
    }
}

void SoundChannel::complete() {
    // Let go rather than stopped: a device lags behind the clock and has the end still to play.
    stream_.reset();
    // Listeners already see `playing()` as false, and the `dispose` that follows finds no stream
    // to stop.
    dispatchEvent(SOUND_COMPLETE);
    dispose();
}

std::shared_ptr<SoundChannel> playSound(std::string_view name, int loops) {
    if (contains(name, "/")) {
        return nullptr;
    }
    auto stream = SoundStream::open(builtInPath("sounds/" + std::string(name) + ".wav"), loops);
    if (!stream) {
        return nullptr;
    }
    auto channel = std::make_shared<SoundChannel>(stream);
    perRun<PlayingChannels>().add(channel);

    const auto& audio = perRun<Audio>();
    if (audio.output) {
        audio.output->play(std::move(stream));
    }
    if (audio.onSoundStarted) {
        audio.onSoundStarted(name);
    }
    return channel;
}

}  // namespace platform
