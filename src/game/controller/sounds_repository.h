/*
 * Turns the names of sounds and music tracks into compile-time constants, which callers hand to
 * the player, as `ShopManager::buyUnit` does with `ASSET_SOUND_BUY`. A misspelt constant then
 * fails to compile, where a misspelt string would not. Everything here is static and constant, so
 * the names can be used without the per-run instance, which holds no state.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/core/run.h"

namespace game {

/// The names of the game's sound effects and music tracks. The platform streams a sound from its
/// file, so the repository holds none.
struct SoundsRepository {
    explicit SoundsRepository(platform::RunKey /*key*/) {}

    static SoundsRepository& getInstance() { return platform::perRun<SoundsRepository>(); }

    // Each view refers to a string literal, which lives as long as the program, so a name may be
    // kept or passed on without copying it.
    static constexpr std::string_view ASSET_MUSIC_MENU = "AssetMusicMenu";
    static constexpr std::string_view ASSET_MUSIC_GAMEPLAY = "AssetMusicGamePlay";

    static constexpr std::string_view ASSET_SOUND_BUY = "AssetSoundBuy";
    static constexpr std::string_view ASSET_SOUND_CLICK = "AssetSoundClick";
    static constexpr std::string_view ASSET_SOUND_EVOLUTION = "AssetSoundEvolution";
    static constexpr std::string_view ASSET_SOUND_PUTBACTERIA = "AssetSoundPutBacteria";
    static constexpr std::string_view ASSET_SOUND_RETURNBACK = "AssetSoundReturnBack";
    static constexpr std::string_view ASSET_SOUND_TAKEBACTERIA = "AssetSoundTakeBacteria";
    static constexpr std::string_view ASSET_SOUND_USETABLET = "AssetSoundUseTablet";
    static constexpr std::string_view ASSET_SOUND_USEPOISON = "AssetSoundUsePoison";
    static constexpr std::string_view ASSET_SOUND_VICTORY = "AssetSoundVictory";

    // A voice has to be listed in `arrVoices` below as well. The array's size is written out
    // there: a tenth entry does not compile until the 9 is raised, while a missing entry compiles
    // and leaves an empty name at the end.
    static constexpr std::string_view ASSET_SOUND_BACTERIA_VOICE1 = "AssetSoundBacteriaVoice1";
    static constexpr std::string_view ASSET_SOUND_BACTERIA_VOICE2 = "AssetSoundBacteriaVoice2";
    static constexpr std::string_view ASSET_SOUND_BACTERIA_VOICE3 = "AssetSoundBacteriaVoice3";
    static constexpr std::string_view ASSET_SOUND_BACTERIA_VOICE4 = "AssetSoundBacteriaVoice4";
    static constexpr std::string_view ASSET_SOUND_BACTERIA_VOICE5 = "AssetSoundBacteriaVoice5";
    static constexpr std::string_view ASSET_SOUND_BACTERIA_VOICE6 = "AssetSoundBacteriaVoice6";
    static constexpr std::string_view ASSET_SOUND_BACTERIA_VOICE7 = "AssetSoundBacteriaVoice7";
    static constexpr std::string_view ASSET_SOUND_BACTERIA_VOICE8 = "AssetSoundBacteriaVoice8";
    static constexpr std::string_view ASSET_SOUND_BACTERIA_VOICE9 = "AssetSoundBacteriaVoice9";

    /// One of them greets the unit that a merge has made.
    static constexpr std::array<std::string_view, 9> arrVoices = {
        ASSET_SOUND_BACTERIA_VOICE1, ASSET_SOUND_BACTERIA_VOICE2, ASSET_SOUND_BACTERIA_VOICE3,
        ASSET_SOUND_BACTERIA_VOICE4, ASSET_SOUND_BACTERIA_VOICE5, ASSET_SOUND_BACTERIA_VOICE6,
        ASSET_SOUND_BACTERIA_VOICE7, ASSET_SOUND_BACTERIA_VOICE8, ASSET_SOUND_BACTERIA_VOICE9,
    };
};

}  // namespace game
