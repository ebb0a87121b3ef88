#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/instrument.h"

namespace bake {

struct Note {
    Tone tone;
    double startSeconds = 0;
    double strength = 1;
};

/// The notes of one part, and the time they take with their rests.
struct Melody {
    std::vector<Note> notes;
    double seconds = 0;
};

/// What all parts of a score share.
struct Notation {
    /// Beats a minute.
    double tempo = 60;
    double beatsPerBar = 4;
    /// How late, in beats, the middle of each beat comes.
    double swing = 0;
    std::map<std::string, std::string, std::less<>> phrases;
};

/// Reads notes as docs/assets.md describes them. Throws at a word that it does not know and at a
/// bar line that does not end a bar.
Melody readMelody(std::string_view text, const Notation& notation);

}  // namespace bake
