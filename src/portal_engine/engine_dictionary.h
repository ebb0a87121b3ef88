#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace portal_engine {

/// The engine's phrases and its current language. A lookup that finds nothing gives the empty
/// text; there is no fall-back to English.
class EngineDictionary {
public:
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
    static constexpr std::string_view MORE_GAMES = "more_games";
    static constexpr std::string_view SEND_TO_FRIENDS = "send_to friends";
    static constexpr std::string_view FOLLOW_US_ON_TWITTER = "folow_us_on_twitter";
    static constexpr std::string_view BECOME_A_FUN_ON_FACEBOOK = "became_a_fun_on_facebook";
    static constexpr std::string_view SHARE_GAME = "share_game";
    static constexpr std::string_view CONGRATULATIONS = "congratulate";
    static constexpr std::string_view PLAY_GAME = "play_game";
    static constexpr std::string_view SUBMIT_TOP_SCORE = "submit_top_score";
    static constexpr std::string_view ENTER_YOUR_NAME = "enter_your_name";
    static constexpr std::string_view SUBMIT = "submit";
    static constexpr std::string_view GAME_OVER = "game_over";
    static constexpr std::string_view WALKTHROUGH = "walkthrough";

    static std::string getTranslationById(double id);
    static std::string getTranslationByName(std::string_view name);
    /// 0 when no phrase has the name.
    static double getIdByName(std::string_view name);
    /// What the language of that three-letter code calls itself.
    static std::string getLanguageByName(std::string_view code);

    /// A three-letter code.
    static const std::string& language();
    /// A code that the game does not offer selects English, and none keeps the language. Always
    /// raises `EngineEvent::CHANGE_LANGUAGE`.
    static void setLanguage(std::optional<std::string_view> code);
    /// The current language's two letters, in upper case.
    static std::string language_2char();
    /// Nothing for a two-letter code that is not one of the table's own.
    static std::optional<std::string> getLanguage3Char(std::string_view code);
    /// The languages that may be chosen.
    static const std::vector<std::string>& languages();
};

}  // namespace portal_engine
