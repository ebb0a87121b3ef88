/*
 * Turns the text of one part into timed notes in a single pass. The reader keeps its position in
 * beats, and read calls itself for a phrase that a word names, so a phrase adds to the same list
 * of notes. Position and last length are shared by all levels, so what a phrase leaves behind
 * applies to the words after it.
 */
#include "bake/sound/notation.h"

#include <cmath>
#include <sstream>

#include <fmt/core.h>

#include "bake/files.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"

namespace bake {

using namespace platform;

namespace {

constexpr double kSoftStrength = 0.55;
// Lengths such as a third of a beat have no exact binary form, so their sum may miss the bar by a
// hair.
constexpr double kBarTolerance = 1e-6;
constexpr int kDeepestPhrase = 16;
/// Each letter stands at its semitone of the octave.
constexpr std::string_view kScale = "C D EF G A B";

/// Takes the mark and all after it off `word`, and gives what followed the mark.
std::string takeSuffix(std::string& word, char mark) {
    const auto at = word.find(mark);
    if (at == std::string::npos) {
        return {};
    }
    std::string suffix = word.substr(at + 1);
    word.erase(at);
    return suffix;
}

class MelodyReader {
public:
    explicit MelodyReader(const Notation& notation) : notation_(notation) {}

    void read(std::string_view text, int depth) {
        std::istringstream words{std::string(text)};
        for (std::string word; words >> word;) {
            current_ = word;
            // The count comes off first, so it repeats the whole word, be it a chord or a phrase.
            // A fraction rounds up: *2.5 plays three times.
            const double times = positive(takeSuffix(word, '*'), 1);
            for (int i = 0; i < times; ++i) {
                readWord(word, depth);
            }
        }
    }

    Melody melody() const { return {notes_, secondsAt(beat_)}; }

private:
    void readWord(const std::string& word, int depth) {
        if (word == "|") {
            require(std::abs(std::remainder(beat_, notation_.beatsPerBar)) < kBarTolerance,
                    "does not end a bar");
        } else if (word.starts_with('$')) {
            const auto phrase = notation_.phrases.find(word.substr(1));
            require(phrase != notation_.phrases.end(), "names no phrase");
            // Without this limit a phrase that names itself would recurse until the stack ran out.
            require(depth < kDeepestPhrase, "contains itself");
            read(phrase->second, depth + 1);
        } else {
            readChord(word);
        }
    }

    void readChord(std::string word) {
        Note note{.startSeconds = secondsAt(beat_)};
        if (word.ends_with('?')) {
            word.pop_back();
            note.strength = kSoftStrength;
        }
        // The vowels must come off before the length: in C4:2@ae, cutting at the colon first would
        // leave 2@ae as the number.
        if (const auto vowels = takeSuffix(word, '@'); !vowels.empty()) {
            require(vowels.find_first_not_of("aeioum") == std::string::npos, "has a bad vowel");
            note.tone.vowels = vowels;
        }
        // A note or rest without a length takes that of the one before it, at first one beat.
        length_ = positive(takeSuffix(word, ':'), length_);
        note.tone.seconds = length_ * 60 / notation_.tempo;
        beat_ += length_;
        if (word == "r") {
            return;
        }
        // Notes joined by + start together, while ~ joins the pitches of a single note, so
        // C4+E4~G4 adds two notes.
        for (const auto& glide : split(word, '+')) {
            note.tone.pitches.clear();
            for (const auto& name : split(glide, '~')) {
                note.tone.pitches.push_back(pitchOf(name));
            }
            notes_.push_back(note);
        }
    }

    double pitchOf(std::string_view name) const {
        require(name.size() >= 2 && contains(kScale, name.substr(0, 1)), "is not a note");
        const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
        const auto octave = name.substr(accidental == 0 ? 1 : 2);
        require(octave.size() == 1 && contains("0123456789", octave), "has no octave");
        // C4 gives 12 * 5 + 0 = 60, and Bb3 gives 12 * 4 + 11 - 1 = 58.
        return 12 * (parseNumber(octave) + 1) + static_cast<int>(kScale.find(name[0])) + accidental;
    }

    double secondsAt(double beat) const {
        // The remainder is 0 on a beat and 0.5 midway, so with a swing of 0.1, beat 1.5 moves to
        // 1.6 and beat 1.25 to 1.3.
        const double lateness = notation_.swing * 2 * std::abs(std::remainder(beat, 1.0));
        return (beat + lateness) * 60 / notation_.tempo;
    }

    double positive(std::string_view text, double whenEmpty) const {
        const double number = text.empty() ? whenEmpty : parseNumber(text);
        require(number > 0 && std::isfinite(number), "has a bad number");
        return number;
    }

    void require(bool holds, std::string_view fault) const {
        if (!holds) {
            throw BakeError(fmt::format("\"{}\" after {} beats {}", current_, beat_, fault));
        }
    }

    const Notation& notation_;
    std::vector<Note> notes_;
    std::string current_;
    double beat_ = 0;
    double length_ = 1;
};

}  // namespace

Melody readMelody(std::string_view text, const Notation& notation) {
    MelodyReader reader(notation);
    reader.read(text, 0);
    return reader.melody();
}

}  // namespace bake
