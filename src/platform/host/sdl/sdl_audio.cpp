/*
 * Plays each sound stream on a mixer channel of its own. A request is put off through the
 * scheduler, for some frames while the device is unopened; start() then opens the device if need
 * be, frees the channels whose streams have ended and gives the new stream a vacant one. From
 * there the mixer pulls the samples through an effect, while channels_ keeps the stream alive.
 */
#include "platform/host/sdl/sdl_audio.h"

#include <algorithm>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/sound_stream.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"

namespace platform {
namespace {

/// 32 ms: a click still feels prompt, and the mixer's thread wakes seldom.
constexpr int kBufferFrames = 1024;
/// A frame's tasks run before it is drawn, so only the second is sure to follow a picture.
constexpr int kFramesBeforeOpening = 2;
constexpr int kForever = -1;
constexpr int kNoFormatChanges = 0;

// Runs on the mixer's thread and overwrites the silence in the buffer.
void fillFromStream(int /*channel*/, void* buffer, int bytes, void* stream) {
    static_cast<SoundStream*>(stream)->read(
        {static_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
}

}  // namespace

void SdlAudio::install() {
    perRun<Audio>().output = std::make_unique<SdlAudio>();
}

SdlAudio::~SdlAudio() {
    if (device_ == DeviceState::Open) {
        // The device is closed here, while channels_ still holds the streams that the mixer's
        // thread reads.
        Mix_FreeChunk(carrier_);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::play(std::shared_ptr<SoundStream> stream) {
    const Callback<> begin{this, [this, stream] { start(stream); }};
    if (device_ == DeviceState::Unopened) {
        scheduler().afterFrames(kFramesBeforeOpening, begin);
    } else {
        scheduler().post(begin);
    }
}

void SdlAudio::openDevice() {
    if (Mix_OpenAudioDevice(kSoundRate, AUDIO_S16SYS, kSoundChannels, kBufferFrames, nullptr,
                            kNoFormatChanges) != 0) {
        report(std::string("Playing without sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = DeviceState::Missing;
        return;
    }
    Mix_AllocateChannels(kChannelCount);
    // The chunk uses these bytes in place, so the vector must not be resized while the chunk
    // lives.
    silence_.resize(kBufferFrames * kSoundFrameBytes);
    carrier_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
    device_ = DeviceState::Open;
}

void SdlAudio::start(std::shared_ptr<SoundStream> stream) {
    if (device_ == DeviceState::Unopened) {
        openDevice();
    }
    releaseFinishedChannels();
    const auto vacant = std::ranges::find(channels_, std::shared_ptr<SoundStream>());
    // With all 16 channels taken, the new sound is dropped.
    if (device_ == DeviceState::Missing || vacant == channels_.end()) {
        return;
    }
    const int channel = static_cast<int>(vacant - channels_.begin());
    *vacant = std::move(stream);
    Mix_PlayChannel(channel, carrier_, kForever);
    // The effect gets a bare pointer, so the channel must be halted before its entry in channels_
    // is reset.
    Mix_RegisterEffect(channel, fillFromStream, nullptr, vacant->get());
}

void SdlAudio::releaseFinishedChannels() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (channels_[channel] && channels_[channel]->finished()) {
            // Also takes the effect off, so the mixer's thread is done with the stream.
            Mix_HaltChannel(channel);
            channels_[channel].reset();
        }
    }
}

}  // namespace platform
