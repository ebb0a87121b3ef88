#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/language.h"
#include "portal_api/game_phrase_names.h"

namespace portal_engine {

/// The engine's phrases and its current language. A lookup that finds nothing gives the empty
/// text; there is no fall-back to English.
class EngineDictionary : public platform::LanguageCodes, public portal_api::GamePhraseNames {
public:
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
    /// The languages that may be chosen.
    static const platform::Languages& languages();
};

}  // namespace portal_engine
