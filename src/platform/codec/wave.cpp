/*
 * Puts a fixed 44-byte header before the samples, and recognises that header again. One struct
 * serves both ways: the encoder copies its bytes into the file, and the reader builds the header
 * that belongs to the length it finds and compares the two. A file with another rate or an extra
 * chunk before its data is therefore refused, not converted.
 */
#include "platform/codec/wave.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little,
              "WAV data is used as it lies in the file");

struct WaveHeader {
    // The RIFF length leaves out the first 8 bytes of the file: 4 bytes of samples give 4 + 36 =
    // 40.
    explicit WaveHeader(std::uint32_t sampleBytes)
        : riffBytes(sampleBytes + std::uint32_t{kWaveHeaderBytes - 8}), dataBytes(sampleBytes) {}

    ByteView bytes() const { return {reinterpret_cast<const std::uint8_t*>(this), sizeof *this}; }

    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t pulseCodeModulation = 1;
    std::uint16_t channels = kSoundChannels;
    std::uint32_t rate = kSoundRate;
    std::uint32_t bytesPerSecond = kSoundRate * kSoundFrameBytes;
    std::uint16_t frameBytes = kSoundFrameBytes;
    std::uint16_t sampleBits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes;
};
// Padding between the fields would end up in the file, as `bytes` shows the struct as it lies in
// memory.
static_assert(sizeof(WaveHeader) == kWaveHeaderBytes);

}  // namespace

Bytes encodeWave(std::span<const std::int16_t> samples) {
    const WaveHeader header(static_cast<std::uint32_t>(samples.size_bytes()));
    Bytes file(kWaveHeaderBytes + samples.size_bytes());
    std::ranges::copy(header.bytes(), file.begin());
    std::copy_n(reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size_bytes(),
                file.begin() + kWaveHeaderBytes);
    return file;
}

std::optional<std::size_t> waveFrameCount(ByteView header) {
    if (header.size() < kWaveHeaderBytes) {
        return std::nullopt;
    }
    std::uint32_t dataBytes = 0;
    std::memcpy(&dataBytes, &header[offsetof(WaveHeader, dataBytes)], sizeof dataBytes);
    if (!std::ranges::equal(header.first(kWaveHeaderBytes), WaveHeader(dataBytes).bytes())) {
        return std::nullopt;
    }
    // This is the length that the header states, so the first 44 bytes of a file are enough to
    // ask.
    return dataBytes / kSoundFrameBytes;
}

}  // namespace platform
