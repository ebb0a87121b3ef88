#pragma once

#include <array>
#include <cstddef>

#include "bake/sound/instrument.h"

namespace bake {

/// A soft, dark room: eight delay lines that feed one another, losing treble on each trip.
class Reverb {
public:
    /// `seconds` is the time in which an echo falls by 60 dB.
    explicit Reverb(double seconds);

    /// Takes one sample and gives the echoes on the left and on the right.
    std::array<float, platform::kSoundChannels> next(float input);

private:
    struct Line {
        Signal delay;
        float feedback = 0;
        float output = 0;
        std::size_t position = 0;
    };

    std::vector<Line> lines_;
};

}  // namespace bake
