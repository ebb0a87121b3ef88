#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/core/bytes.h"

namespace platform {

/// Every sound is baked in this one format and the device is opened in it, so that the game never
/// converts any: 16-bit samples, left and right in turn. A frame is one such pair.
inline constexpr int kSoundRate = 32000;
inline constexpr std::size_t kSoundChannels = 2;
inline constexpr std::size_t kSoundFrameBytes = kSoundChannels * sizeof(std::int16_t);
inline constexpr std::size_t kWaveHeaderBytes = 44;

/// A WAV file of these samples.
Bytes encodeWave(std::span<const std::int16_t> samples);

/// The number of frames after the header; nothing unless it is a header that `encodeWave` writes.
std::optional<std::size_t> waveFrameCount(ByteView header);

}  // namespace platform
