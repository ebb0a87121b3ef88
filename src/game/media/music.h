#pragma once

#include <string_view>

namespace game {

/// Plays one music track at a time, and cross-fades from track to track. Volume 0 switches the
/// music off.
class Music {
public:
    static constexpr double kFullVolume = 0.5;

    /// Does nothing when `track` is the current track already.
    static void play(std::string_view track);

    static double volume();
    /// Every channel takes it at once, fading ones too.
    static void setVolume(double volume);
};

}  // namespace game
