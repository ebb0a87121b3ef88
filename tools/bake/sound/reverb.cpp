#include "bake/sound/reverb.h"

#include <cmath>

namespace bake {
namespace {

/// Primes, so that the echoes seldom fall together.
constexpr std::size_t kDelayFrames[] = {743, 941, 1153, 1399, 1657, 1931, 2243, 2593};
constexpr float kLineCount = std::size(kDelayFrames);
constexpr float kBrightness = 0.55F;
constexpr float kOutputLevel = 0.4F;
/// Keeps a dying echo out of the denormal numbers, which are slow.
constexpr float kNoiseFloor = 1e-15F;

}  // namespace

Reverb::Reverb(double seconds) {
    for (const std::size_t frames : kDelayFrames) {
        const double trips = seconds * platform::kSoundRate / static_cast<double>(frames);
        lines_.push_back({Signal(frames), static_cast<float>(std::pow(0.001, 1 / trips))});
    }
}

std::array<float, platform::kSoundChannels> Reverb::next(float input) {
    std::array<float, platform::kSoundChannels> echoes{};
    std::size_t side = 0;
    for (Line& line : lines_) {
        line.output += kBrightness * (line.feedback * line.delay[line.position] - line.output);
        echoes[side] += line.output;
        side = 1 - side;
    }
    // A Householder reflection: it spreads each line over all of them and adds no energy.
    const float reflected = (echoes[0] + echoes[1]) * 2 / kLineCount;
    for (Line& line : lines_) {
        line.delay[line.position] = input + line.output - reflected + kNoiseFloor;
        if (++line.position == line.delay.size()) {
            line.position = 0;
        }
    }
    return {echoes[0] * kOutputLevel, echoes[1] * kOutputLevel};
}

}  // namespace bake
