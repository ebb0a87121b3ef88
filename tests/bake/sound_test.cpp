/*
 * Checks the reading of written melodies into timed notes, and the mixing of tracks into samples.
 * Expected times follow from tempo and beats, and expected levels from the peak of a sine.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "bake/sound/mixdown.h"

namespace bake {
namespace {

using testing::ElementsAre;

TEST(Notation, ReadsPhrasesChordsGlidesAndCarriedLengths) {
    const Notation notation{.tempo = 120, .phrases = {{"up", "C4:.5 F#4+Bb4?"}}};
    // The phrase has three notes and is played twice, which makes seven with the glide. A beat
    // lasts 0.5 s at tempo 120: two phrases of 1 beat, 1 beat of rest and the glide, which carries
    // the length of 1 on, give 4 beats or 2 s.
    const Melody melody = readMelody("$up*2 r:1 A4~A5@ui |", notation);

    ASSERT_EQ(melody.notes.size(), 7);
    EXPECT_EQ(melody.seconds, 2);
    EXPECT_THAT(melody.notes[1].tone.pitches, ElementsAre(66));
    EXPECT_THAT(melody.notes[2].tone.pitches, ElementsAre(70));
    EXPECT_EQ(melody.notes[2].startSeconds, 0.25);
    EXPECT_LT(melody.notes[2].strength, melody.notes[3].strength);
    EXPECT_EQ(melody.notes[6].tone, (Tone{{69, 81}, 0.5, "ui"}));
}

TEST(Notation, RefusesMistakes) {
    const Notation notation{.phrases = {{"self", "$self"}}};
    // A bar sign after 4 beats passes above but fails after 3, and a phrase that contains itself
    // must not recurse forever.
    for (const auto* text : {"H4", "C", "C#", "C4+", "C4:0", "C4@x", "C4:3 |", "$none", "$self"}) {
        EXPECT_THROW(readMelody(text, notation), std::runtime_error) << text;
    }
}

TEST(Mixdown, TheEndOfALoopIsTheSameAsItsMiddle) {
    const Instrument ringing{.layers = {{.decay = 0.3}}, .release = 0.4};
    // The same second is played twice, each time with a note at its very end. The release of the
    // last note has to wrap to the start, or the first half would lack the tail that the second
    // half begins with.
    const Track twice{ringing, readMelody("r:.75 A4:.25 r:.75 A4:.25", {}), 0, 0, 0.5};
    const auto samples = mixDown({.tracks = {twice}, .loop = true});

    const std::size_t half = samples.size() / 2;
    ASSERT_EQ(half, platform::kSoundRate * platform::kSoundChannels);
    for (std::size_t i = 0; i < half; ++i) {
        ASSERT_NEAR(samples[i], samples[half + i], 1) << i;
    }
}

TEST(Mixdown, ReachesTheLoudnessAskedForButNeverClips) {
    const Track steady{{.layers = {{.level = 40}}}, readMelody("A4:1", {})};
    const auto peakAt = [&](double loudness) {
        const auto samples = mixDown({.tracks = {steady}, .loudness = loudness});
        return 20 * std::log10(std::ranges::max(samples) / 32767.0);
    };

    // The peak of a sine lies about 3 dB above its loudness, so -20 gives -17. Asking for 0 would
    // need a peak of +3, beyond full scale, and is held below -3.
    EXPECT_NEAR(peakAt(-20), -17, 0.1);
    EXPECT_LT(peakAt(0), -3);
}

}  // namespace
}  // namespace bake
