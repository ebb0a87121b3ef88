/*
 * Gives the standard phrases' names as compile-time constants, so that code can refer to a phrase
 * without retyping its text. The members are constexpr and therefore inline, which lets many
 * source files include the header with no separate definition.
 */
#pragma once

#include <string_view>

namespace portal_api {

/// The standard game phrases, 111 to 133, which the API's table and the engine's both hold.
struct GamePhraseNames {
    /// The built-in document with their texts.
    static constexpr std::string_view kGamePhrasesDocument = "portal_api/game_phrases.xml";

    static constexpr std::string_view NEW_GAME = "new_game";
    static constexpr std::string_view CONTINUE = "continue";
    static constexpr std::string_view TOP_SCORE = "top_score";
    static constexpr std::string_view SETTINGS = "settings";
    static constexpr std::string_view HELP = "help";
    static constexpr std::string_view MAIN_MENU = "main_menu";
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view LANGUAGE = "language";
    static constexpr std::string_view LEVEL_FAILED = "level_failed";
    static constexpr std::string_view REPLAY = "replay";
    static constexpr std::string_view PLAY_GAME = "play_game";
    // The value can't be worked out from the constant's name: here it is "congratulate".
    // Comparison of string views is exact, so use the constant and don't spell the text by hand.
    static constexpr std::string_view CONGRATULATIONS = "congratulate";
    static constexpr std::string_view GAME_OVER = "game_over";
    static constexpr std::string_view SUBMIT_TOP_SCORE = "submit_top_score";
    static constexpr std::string_view ENTER_YOUR_NAME = "enter_your_name";
    static constexpr std::string_view SUBMIT = "submit";
    static constexpr std::string_view MORE_GAMES = "more_games";
    // This value contains a space where the other names of several words have underscores, and it
    // must be matched with that space.
    static constexpr std::string_view SEND_TO_FRIENDS = "send_to friends";
    static constexpr std::string_view FOLLOW_US_ON_TWITTER = "folow_us_on_twitter";
    static constexpr std::string_view BECOME_A_FUN_ON_FACEBOOK = "became_a_fun_on_facebook";
    static constexpr std::string_view SHARE_GAME = "share_game";
    static constexpr std::string_view WALKTHROUGH = "walkthrough";
};

}  // namespace portal_api
