#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "platform/codec/wave.h"

namespace bake {

/// One channel of sound at `platform::kSoundRate`.
using Signal = std::vector<float>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(seconds * platform::kSoundRate);
}

/// One source of sound in an instrument. Times are seconds; docs/assets.md describes the fields.
struct Layer {
    enum class Model { Sine, Fm, Noise, Voice };

    Model model = Model::Sine;
    double ratio = 1;
    double level = 1;
    /// The time in which it falls to about a third; 0 for never.
    double decay = 0;
    double modulator = 1;
    double index = 1;
    double resonance = 1;
    double throat = 1;
};

/// Layers that follow one pitch under one envelope. Times are seconds and intervals semitones.
struct Instrument {
    std::vector<Layer> layers;
    double attack = 0.002;
    double release = 0.05;
    /// A note starts this far from its pitch and slides home in about `bendTime`.
    double bend = 0;
    double bendTime = 0.03;
    double vibrato = 0;
    double vibratoRate = 5;
};

/// What an instrument is asked to play.
struct Tone {
    /// MIDI note numbers, glided through in even shares of the time.
    std::vector<double> pitches;
    double seconds = 0;
    /// For a voice, passed through likewise: letters of "aeiou", and "m" for closed lips.
    std::string vowels = "a";

    bool operator==(const Tone&) const = default;
    bool operator<(const Tone& other) const {
        return std::tie(pitches, seconds, vowels) <
               std::tie(other.pitches, other.seconds, other.vowels);
    }
};

/// The tone and its release, beginning and ending in silence.
Signal play(const Instrument& instrument, const Tone& tone);

}  // namespace bake
