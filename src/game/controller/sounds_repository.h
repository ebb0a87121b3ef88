#pragma once

#include <array>
#include <string_view>

namespace game {

/// The names of the game's sound effects and music tracks. The platform reads a sound when it is
/// first played, so there is nothing to prepare and no instance.
struct SoundsRepository {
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

    /// One of them greets the unit that a merge has made.
    static constexpr std::array<std::string_view, 9> arrVoices = {
        "AssetSoundBacteriaVoice1", "AssetSoundBacteriaVoice2", "AssetSoundBacteriaVoice3",
        "AssetSoundBacteriaVoice4", "AssetSoundBacteriaVoice5", "AssetSoundBacteriaVoice6",
        "AssetSoundBacteriaVoice7", "AssetSoundBacteriaVoice8", "AssetSoundBacteriaVoice9",
    };
};

}  // namespace game
