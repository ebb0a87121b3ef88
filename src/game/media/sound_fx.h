#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/audio/sound.h"

namespace game {

/// Plays sound effects, each under an id: a sound played again under its id starts over instead of
/// doubling. Volume 0 switches the effects off.
class SoundFX {
public:
    static constexpr double kFullVolume = 1;

    /// Null when the sound cannot be played.
    static std::shared_ptr<platform::SoundChannel> play(std::string_view id,
                                                        std::string_view sName);
    /// With its own name as the id.
    static void play(std::string_view sName) { play(sName, sName); }
    static void playRandom(std::span<const std::string_view> names);
    static void removeSoundByID(std::string_view id);

    static double volume();
    /// Sounds that are playing take it at once.
    static void setVolume(double volume);
};

}  // namespace game
