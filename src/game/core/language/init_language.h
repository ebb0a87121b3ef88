#pragma once

#include "game/core/language/language_dictionary.h"
#include "platform/core/strings.h"

namespace game {

/// Chooses the game's language.
struct InitLanguage : platform::LanguageCodes {
    /// The device's language where the game has it; else English.
    static void ini() {
        LanguageDictionary::setLanguage(checkLanguage(platform::deviceLanguage()));
    }

    /// That three-letter code in upper case if the game has texts for it; else, and for none, ENG.
    static std::string checkLanguage(std::optional<std::string_view> code) {
        const std::string wanted = platform::toUpper(code.value_or(ENG));
        return LanguageDictionary::user_texts().contains(wanted) ? wanted : std::string(ENG);
    }
};

}  // namespace game
