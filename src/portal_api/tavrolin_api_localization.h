#pragma once

#include <string_view>

#include "platform/store/phrasebook.h"
#include "portal_api/game_phrase_names.h"
#include "portal_api/tavrolin_api_multilanguage_word.h"

namespace portal_api {

/// The state behind `TavrolinApiLocalization`.
struct ApiPhrasebook : platform::Phrasebook {
    ApiPhrasebook();
};

/// The API client's phrases and its current language. The engine and the game keep their own.
class TavrolinApiLocalization : public platform::Localisation<ApiPhrasebook>,
                                public GamePhraseNames {
public:
    static constexpr std::string_view PAUSE = "pause";
    static constexpr std::string_view CREDITS = "credits";

    /// The phrase in every language; its name stands in where it has no text.
    static TavrolinApiMultilanguageWord getWordById(std::string_view name);
    /// Puts the word into the user texts, in place of an earlier one of its `id`.
    static void addWord(const TavrolinApiMultilanguageWord& word);
};

}  // namespace portal_api
