/*
 * Feeds a sound device from an open wave file, one buffer at a time. `read` takes samples from the
 * file, pads with silence, then scales each channel towards its wanted level. Other threads leave
 * wanted levels and the stop request in atomics, which the next `read` picks up.
 */
#include "platform/audio/sound_stream.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kSlopeSeconds = 0.02F;
// The largest change per frame: going from 0 to 1 takes the full 0.02 seconds, going from 0.5 to 1
// half of that.
constexpr float kLevelStep = 1 / (kSlopeSeconds * kSoundRate);

}  // namespace

std::shared_ptr<SoundStream> SoundStream::open(const std::filesystem::path& path, int plays) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, kWaveHeaderBytes> header{};
    file.read(header.data(), header.size());
    const auto frames = waveFrameCount(asBytes({header.data(), header.size()}));
    if (!file || frames.value_or(0) == 0) {
        return nullptr;
    }
    return std::make_shared<SoundStream>(std::move(file), *frames, std::max(1, plays));
}

SoundStream::SoundStream(std::ifstream file, std::size_t frames, int plays)
    : file_(std::move(file)),
      sampleCount_(frames * kSoundChannels),
      durationMs_(static_cast<double>(frames) * plays * 1000 / kSoundRate),
      playsLeft_(plays) {}

void SoundStream::setLevels(float left, float right) {
    wantedLevels_[0] = left;
    wantedLevels_[1] = right;
}

void SoundStream::stop() {
    // The stream does not end here, but in the `read` that has brought both levels down to 0.
    setLevels(0, 0);
    stopping_ = true;
}

void SoundStream::read(std::span<std::int16_t> samples) {
    const std::size_t count = finished_ ? 0 : readFromFile(samples);
    std::ranges::fill(samples.subspan(count), 0);
    for (std::size_t channel = 0; channel < kSoundChannels; ++channel) {
        applyLevel(samples, channel);
    }
    begun_ = true;
    if (playsLeft_ == 0 || (stopping_ && std::ranges::max(levels_) == 0)) {
        finished_ = true;
    }
}

std::size_t SoundStream::readFromFile(std::span<std::int16_t> samples) {
    std::size_t done = 0;
    while (done < samples.size() && playsLeft_ > 0) {
        // A piece ends where the buffer or the repetition does. With 1000 samples in the file, 900
        // of them read and 256 asked for, it is 100 samples, and the next turn takes 156 from the
        // start.
        const auto piece =
            samples.subspan(done, std::min(samples.size() - done, sampleCount_ - position_));
        if (!file_.read(reinterpret_cast<char*>(piece.data()), std::ssize(std::as_bytes(piece)))) {
            // A failed read gives up the remaining repetitions too. The piece is not counted in
            // `done`, so `read` overwrites it with silence.
            playsLeft_ = 0;
            break;
        }
        done += piece.size();
        position_ += piece.size();
        if (position_ == sampleCount_) {
            --playsLeft_;
            position_ = 0;
            file_.seekg(kWaveHeaderBytes);
        }
    }
    return done;
}

void SoundStream::applyLevel(std::span<std::int16_t> samples, std::size_t channel) {
    const float wanted = wantedLevels_[channel];
    float level = begun_ ? levels_[channel] : wanted;
    for (std::size_t i = channel; i < samples.size(); i += kSoundChannels) {
        // Moves at most one step per frame and lands exactly on the wanted level, without swinging
        // around it.
        level = std::clamp(wanted, level - kLevelStep, level + kLevelStep);
        samples[i] = static_cast<std::int16_t>(samples[i] * level);
    }
    levels_[channel] = level;
}

}  // namespace platform
