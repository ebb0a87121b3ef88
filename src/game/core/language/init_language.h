#pragma once

#include "game/core/language/language_dictionary.h"

namespace game {

/// Chooses the game's language.
struct InitLanguage : platform::LanguageCodes {
    /// The device's language where the game has it; else English.
    static void ini() { LanguageDictionary::setLanguage(platform::deviceLanguage().value_or(ENG)); }
};

}  // namespace game
