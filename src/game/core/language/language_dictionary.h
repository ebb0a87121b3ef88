#pragma once

#include <string>
#include <string_view>

#include "game/data/by_name.h"
#include "platform/core/language.h"

namespace game {

/// The game's own texts in six languages. Its language neither follows nor sets the frameworks'.
struct LanguageDictionary : platform::LanguageCodes {
    static constexpr std::string_view COMPANY = "campaign";
    static constexpr std::string_view CONTINUE_COMPANY = "continue_campaign";
    static constexpr std::string_view SURVIVAL = "survival";
    static constexpr std::string_view CONTINUE_SURVIVAL = "continue_survival";
    static constexpr std::string_view COMPANY_NOT_COMPLETED = "compaign_not_completed";
    static constexpr std::string_view SETTINGS = "settings";
    static constexpr std::string_view HELP = "help";
    static constexpr std::string_view BUY = "buy";
    static constexpr std::string_view LEVEL_COMPLETE = "level_complete";
    static constexpr std::string_view LEVEL_FAIL = "level_fail";
    static constexpr std::string_view SCORE = "score";
    static constexpr std::string_view STEPS = "steps";

    /// By language code, the texts by identifier.
    static const ByName<ByName<std::string>>& user_texts();
    /// The text in the current language; empty when there is none.
    static std::string getTranslationByName(std::string_view id);
    /// Takes a code in any letter case. One that is not a language of the game means English.
    static void setLanguage(std::string_view code);
};

}  // namespace game
