#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/object.h"

struct Mix_Chunk;

namespace platform {

/// Sound through SDL2_mixer. Opening a device can be slow, so that waits for the first sound and
/// for a picture to be on the screen; where it fails, the game stays silent.
///
/// The mixer can stream only one file at a time and a cross-fade needs two, so each of its
/// channels loops a short silence, which an effect replaces with the samples of a `SoundStream`.
class SdlAudio final : public SoundOutput, public Object {
public:
    /// Makes one the run's sound output.
    static void install();

    ~SdlAudio() override;

    void play(std::shared_ptr<SoundStream> stream) override;

private:
    enum class DeviceState { Unopened, Open, Missing };
    static constexpr int kChannelCount = 16;

    void openDevice();
    void start(std::shared_ptr<SoundStream> stream);
    void releaseFinishedChannels();

    DeviceState device_ = DeviceState::Unopened;
    std::vector<std::uint8_t> silence_;
    Mix_Chunk* carrier_ = nullptr;
    std::array<std::shared_ptr<SoundStream>, kChannelCount> channels_;
};

}  // namespace platform
