#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>

#include "platform/codec/wave.h"

namespace platform {

/// The samples of one playback, read from the file as they are needed, so that a tune costs no
/// memory and no time to load. Repetitions join without a gap, and every change of level, a stop
/// included, is a short slope and not a click.
///
/// Only `read` belongs to the sound device's thread; the rest may be called while it runs.
class SoundStream {
public:
    /// Null unless the file is a baked sound.
    static std::shared_ptr<SoundStream> open(const std::filesystem::path& path, int plays);

    SoundStream(std::ifstream file, std::size_t frames, int plays);

    /// Of all repetitions together.
    double durationMs() const { return durationMs_; }
    /// Each from 0 to 1. Those set before the first `read` hold at once.
    void setLevels(float left, float right);
    void stop();
    bool finished() const { return finished_; }

    /// Fills `samples` with the next frames, and with silence after the last.
    void read(std::span<std::int16_t> samples);

private:
    std::size_t readFromFile(std::span<std::int16_t> samples);
    void applyLevel(std::span<std::int16_t> samples, std::size_t channel);

    std::ifstream file_;
    const std::size_t sampleCount_;
    const double durationMs_;
    std::size_t position_ = 0;
    int playsLeft_;
    bool begun_ = false;
    std::array<float, kSoundChannels> levels_{};
    std::array<std::atomic<float>, kSoundChannels> wantedLevels_{1.0F, 1.0F};
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> finished_ = false;
};

}  // namespace platform
