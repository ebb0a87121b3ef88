/*
 * Loads the API's and the game's phrase documents into one phrasebook, and copies whole words out
 * of it and into it, one language at a time.
 */
#include "portal_api/tavrolin_api_localization.h"

namespace portal_api {

using namespace platform;

ApiPhrasebook::ApiPhrasebook()
    : Phrasebook{
          .table = PhraseTable({"portal_api/phrases.xml", GamePhraseNames::kGamePhrasesDocument}),
          .languages = {"ENG", "ESP", "UKR", "RUS"}} {}

TavrolinApiMultilanguageWord TavrolinApiLocalization::getWordById(std::string_view name) {
    TavrolinApiMultilanguageWord word{.id = std::string(name)};
    for (const std::string_view code : kLongCodes) {
        word.setText(code, getTranslationByWordIdAndLanguage(name, code));
    }
    return word;
}

void TavrolinApiLocalization::addWord(const TavrolinApiMultilanguageWord& word) {
    for (const std::string_view code : kLongCodes) {
        // Texts are keyed by language first and by word second, and [] creates whichever level is
        // missing.
        user_texts()[std::string(code)][word.id] = word.text(code).value_or("");
    }
}

}  // namespace portal_api
