#pragma once

#include <filesystem>
#include <vector>

#include "bake/sound/instrument.h"
#include "bake/sound/notation.h"

namespace bake {

/// One instrument's notes and its place in the mix.
struct Track {
    Instrument instrument;
    Melody melody;
    /// In decibels, against the other tracks.
    double level = 0;
    /// From -1, left, to 1, right.
    double pan = 0;
    /// The share sent to the reverb.
    double reverb = 0;
};

/// All that one sound is made from.
struct Score {
    std::vector<Track> tracks;
    /// Whatever rings on past the end of a loop is heard at its beginning.
    bool loop = false;
    /// The time in which the reverb dies away.
    double roomSeconds = 0.5;
    /// In decibels below full scale: a loop's on average, another sound's at its loudest.
    double loudness = -19;
};

/// Throws at a fault in either file.
Score readScore(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile);

}  // namespace bake
