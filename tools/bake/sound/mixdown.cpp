/*
 * Plays the notes of a score into one stereo mix, adds the room, then scales the result to 16-bit
 * samples, left before right. Frames also gather what the notes send to the reverb, so addReverb
 * must come after the last track, and the gain after that, since the room adds to loudness and
 * peak. A loop keeps its exact length and wraps its tails into the beginning; any other score gets
 * time for its tails and loses an inaudible end.
 */
#include "bake/sound/mixdown.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "bake/files.h"
#include "bake/sound/reverb.h"

namespace bake {
namespace {

/// Leaves room for the music and a few effects to sound together.
constexpr double kCeilingDecibels = -5;
/// About the time over which the ear sums up a short sound.
constexpr double kLoudnessWindowSeconds = 0.15;
// In steps of the 16-bit output.
constexpr double kInaudibleSample = 4;

struct Frame {
    float left = 0;
    float right = 0;
    float toReverb = 0;

    double power() const { return (left * left + right * right) / 2; }
    double peak() const { return std::max(std::abs(left), std::abs(right)); }
};
using Mix = std::vector<Frame>;

// Every 20 decibels are a factor of ten: -20 gives 0.1.
double amplitudeOf(double decibels) {
    return std::pow(10, decibels / 20);
}

std::size_t lengthOf(const Score& score) {
    double seconds = 0;
    for (const Track& track : score.tracks) {
        const double tail = score.loop ? 0 : track.instrument.release + score.roomSeconds;
        seconds = std::max(seconds, track.melody.seconds + tail);
    }
    // Never empty, because addTrack takes remainders by the size of the mix.
    return std::max<std::size_t>(1, framesIn(seconds));
}

void addTrack(Mix& mix, const Track& track) {
    // A pan from -1 to 1 becomes an angle from 0 to 90 degrees. The squares of cosine and sine add
    // up to 1, so a note keeps its power wherever it sits; in the middle both are about 0.71.
    const double angle = (track.pan + 1) * std::numbers::pi / 4;
    // A tune has few different tones, and playing them is the costly part.
    std::map<Tone, Signal> played;
    for (const Note& note : track.melody.notes) {
        Signal& signal = played[note.tone];
        if (signal.empty()) {
            signal = play(track.instrument, note.tone);
        }
        const double level = amplitudeOf(track.level) * note.strength;
        const auto left = static_cast<float>(level * std::cos(angle));
        const auto right = static_cast<float>(level * std::sin(angle));
        const auto toReverb = static_cast<float>(level * track.reverb);
        std::size_t position = framesIn(note.startSeconds);
        for (const float sample : signal) {
            // In a loop of 1000 frames, a signal of 300 that starts at 900 fills 900 to 999 and
            // then 0 to 199.
            Frame& frame = mix[position++ % mix.size()];
            frame.left += sample * left;
            frame.right += sample * right;
            frame.toReverb += sample * toReverb;
        }
    }
}

void addReverb(Mix& mix, const Score& score) {
    Reverb reverb(score.roomSeconds);
    if (score.loop) {
        // The room still rings with the end when the beginning comes round.
        const std::size_t ringing = std::min(mix.size(), framesIn(2 * score.roomSeconds));
        // The output is dropped; this pass only fills the reverb's state.
        for (const Frame& frame : std::span(mix).last(ringing)) {
            reverb.next(frame.toReverb);
        }
    }
    for (Frame& frame : mix) {
        const auto [left, right] = reverb.next(frame.toReverb);
        frame.left += left;
        frame.right += right;
    }
}

/// The root mean square of the loudest stretch of `window` frames.
double loudnessOf(const Mix& mix, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // A running sum that adds the newest frame and takes off the one that has left: with a
        // window of 3, step 5 holds frames 3, 4 and 5.
        energy += mix[i].power() - (i >= window ? mix[i - window].power() : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

double gainFor(const Mix& mix, const Score& score) {
    double peak = 0;
    for (const Frame& frame : mix) {
        peak = std::max(peak, frame.peak());
    }
    const double loudness =
        loudnessOf(mix, score.loop ? mix.size() : framesIn(kLoudnessWindowSeconds));
    // Put as a negation so that NaN is caught too. Past this point neither divisor below is zero.
    if (!(loudness > amplitudeOf(-120))) {
        throw BakeError("the score is silent");
    }
    // The ceiling wins over the wanted loudness: if that asks for a gain of 2 but the peak is 0.5,
    // the ceiling of about 0.56 allows only 1.12.
    return std::min(amplitudeOf(score.loudness) / loudness, amplitudeOf(kCeilingDecibels) / peak);
}

}  // namespace

std::vector<std::int16_t> mixDown(const Score& score) {
    Mix mix(lengthOf(score));
    for (const Track& track : score.tracks) {
        addTrack(mix, track);
    }
    addReverb(mix, score);

    const double scale = gainFor(mix, score) * std::numeric_limits<std::int16_t>::max();
    // A loop is not trimmed, as that would shift its beat. One frame is kept in any case.
    while (!score.loop && mix.size() > 1 && mix.back().peak() * scale < kInaudibleSample) {
        mix.pop_back();
    }
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size() * platform::kSoundChannels);
    for (const Frame& frame : mix) {
        // The ceiling lies below full scale, so the rounded value fits into 16 bits.
        samples.push_back(static_cast<std::int16_t>(std::lround(frame.left * scale)));
        samples.push_back(static_cast<std::int16_t>(std::lround(frame.right * scale)));
    }
    return samples;
}

}  // namespace bake
