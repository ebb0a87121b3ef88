/*
 * Synthesises a tone frame by frame: play works out the pitch, lets an oscillator for each layer
 * add its sample, and shapes the sum with one envelope. Oscillators carry phase, fade and filter
 * state from call to call, so next must run once for each frame, in order. Pitches and vowels are
 * both read through along, by the share of the tone that has passed, and hold their last stop
 * during the release.
 */
#include "bake/sound/instrument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/core/random.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kFrameSeconds = 1.0 / platform::kSoundRate;
/// Anything higher would fold back as a false pitch.
constexpr double kHighestHertz = 0.45 * platform::kSoundRate;
constexpr double kConcertPitch = 69;
constexpr double kConcertHertz = 440;
constexpr double kVibratoOnsetSeconds = 0.12;

using Formants = std::array<double, 3>;
// The centres of three resonances in hertz. A letter that is not here makes the lookup in vowel
// throw.
const std::map<char, Formants> kVowels = {
    {'a', {850, 1300, 2800}}, {'e', {560, 2100, 2850}}, {'i', {340, 2600, 3300}},
    {'o', {520, 900, 2750}},  {'u', {350, 750, 2600}},  {'m', {230, 330, 450}},
};
constexpr Formants kFormantLevels = {1, 0.9, 0.5};
constexpr double kFormantWidthHertz = 170;
/// What passes beside the formants, so that a high voice keeps its body between them.
constexpr double kThroatLeak = 0.12;

double smoothStep(double share) {
    const double x = std::clamp(share, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// The value `share` of the way through `count` evenly spaced stops.
double along(std::size_t count, double share, const auto& stop) {
    // With three stops, a share of 0.75 gives place 1.5, halfway between the second and the third.
    // There must be at least one stop, or count - 1 wraps round.
    const double place = std::min(share, 1.0) * static_cast<double>(count - 1);
    const auto before = static_cast<std::size_t>(place);
    return std::lerp(stop(before), stop(std::min(before + 1, count - 1)),
                     smoothStep(place - std::floor(place)));
}

double hertzAt(const Instrument& instrument, const Tone& tone, double time) {
    const double glide = along(tone.pitches.size(), time / tone.seconds,
                               [&](std::size_t i) { return tone.pitches[i]; });
    // After bendTime about 37 percent is left: a bend of 2 semitones has shrunk to 0.74.
    const double bend = instrument.bend * std::exp(-time / instrument.bendTime);
    const double vibrato = instrument.vibrato * smoothStep(time / kVibratoOnsetSeconds) *
                           std::sin(kTurn * instrument.vibratoRate * time);
    // Twelve semitones double the frequency, so note 81 gives 880 Hz.
    return kConcertHertz * std::exp2((glide + bend + vibrato - kConcertPitch) / 12);
}

/// One layer while it sounds.
class Oscillator {
public:
    Oscillator(const Layer& layer, const Tone& tone)
        : layer_(layer),
          tone_(tone),
          fadePerFrame_(layer.decay > 0 ? std::exp(-kFrameSeconds / layer.decay) : 1) {}

    double next(double noteHertz, double time) {
        const double hertz = noteHertz * layer_.ratio;
        // Summed step by step, not computed from the time, so that a changing pitch never makes
        // the wave jump.
        phase_ += kTurn * hertz * kFrameSeconds;
        fade_ *= fadePerFrame_;
        // A layer above the limit is silent, but its phase and fade have already moved on.
        return hertz < kHighestHertz ? layer_.level * fade_ * wave(hertz, time) : 0;
    }

private:
    double wave(double hertz, double time) {
        switch (layer_.model) {
            case Layer::Model::Fm:
                // The overtones die faster than the note, as those of a struck thing do.
                return std::sin(phase_ +
                                layer_.index * fade_ * std::sin(phase_ * layer_.modulator));
            case Layer::Model::Noise:
                return filteredNoise(hertz);
            case Layer::Model::Voice:
                return vowel(hertz, time);
            case Layer::Model::Sine:
                break;
        }
        return std::sin(phase_);
    }

    /// A state-variable band-pass in its trapezoidal form, which stays stable under a sweep.
    double filteredNoise(double hertz) {
        // The check in next keeps hertz under 0.45 of the rate, so the angle stays below a quarter
        // turn, where the tangent would run off to infinity.
        const double gain = std::tan(std::numbers::pi * hertz * kFrameSeconds);
        const double white = 2 * random_.next() - 1;
        const double band =
            (band_ + gain * (white - low_)) / (1 + gain * (gain + 1 / layer_.resonance));
        // Both states are updated only after band has been worked out from their old values.
        band_ = 2 * band - band_;
        low_ += 2 * gain * band;
        // A higher pitch or a sharper resonance passes more noise; this evens out the loudness.
        return band / std::sqrt(gain * layer_.resonance);
    }

    /// Harmonics, each as strong as the mouth's resonances let it be.
    double vowel(double hertz, double time) const {
        Formants formants{};
        for (std::size_t f = 0; f < formants.size(); ++f) {
            formants[f] = layer_.throat *
                          along(tone_.vowels.size(), time / tone_.seconds,
                                [&](std::size_t i) { return kVowels.at(tone_.vowels[i])[f]; });
        }
        double sum = 0;
        // A higher voice has fewer harmonics below the limit.
        for (int harmonic = 1; harmonic * hertz < kHighestHertz; ++harmonic) {
            double strength = kThroatLeak / (harmonic * harmonic);
            for (std::size_t f = 0; f < formants.size(); ++f) {
                // A resonance counts in full at its centre and half at 170 Hz to either side.
                const double away = (harmonic * hertz - formants[f]) / kFormantWidthHertz;
                strength += kFormantLevels[f] / (1 + away * away);
            }
            sum += strength / std::sqrt(harmonic) * std::sin(harmonic * phase_);
        }
        return sum;
    }

    // Both are references, so the layer and the tone must outlive the oscillator.
    const Layer& layer_;
    const Tone& tone_;
    double fadePerFrame_;
    double fade_ = 1;
    double phase_ = 0;
    double band_ = 0;
    double low_ = 0;
    platform::Random random_;
};

}  // namespace

Signal play(const Instrument& instrument, const Tone& tone) {
    std::vector<Oscillator> oscillators;
    for (const Layer& layer : instrument.layers) {
        oscillators.emplace_back(layer, tone);
    }
    Signal signal(framesIn(tone.seconds + instrument.release));
    for (std::size_t frame = 0; frame < signal.size(); ++frame) {
        const double time = static_cast<double>(frame) * kFrameSeconds;
        const double hertz = hertzAt(instrument, tone, time);
        double sum = 0;
        for (Oscillator& oscillator : oscillators) {
            sum += oscillator.next(hertz, time);
        }
        // The first factor opens the tone and the second closes it. With a tone of 1 second and a
        // release of 0.05, the second is 1 until 1 second, 0.5 at 1.025 and 0 at 1.05.
        const double envelope = smoothStep(time / instrument.attack) *
                                smoothStep(1 - (time - tone.seconds) / instrument.release);
        signal[frame] = static_cast<float>(sum * envelope);
    }
    return signal;
}

}  // namespace bake
