/*
 * Looks phrases up in the current language and keeps track of which language that is. The methods
 * share one `Dictionary` per run, and translations ask for the language at each call, so a change
 * by `setLanguage` holds from the next lookup on.
 */
#include "portal_engine/engine_dictionary.h"

#include <algorithm>

#include "platform/core/run.h"
#include "platform/core/strings.h"
#include "platform/store/phrase_table.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"

namespace portal_engine {

using namespace platform;

namespace {

// Before the first `setLanguage` with a code, the language is `ENG` and all of `kLongCodes` are
// allowed.
struct Dictionary {
    PhraseTable table{EngineDictionary::kGamePhrasesDocument, "portal_engine/phrases.xml"};
    std::string language{LanguageCodes::ENG};
    Languages allowed{std::begin(LanguageCodes::kLongCodes), std::end(LanguageCodes::kLongCodes)};
};

Dictionary& dictionary() {
    return perRun<Dictionary>();
}

}  // namespace

std::string EngineDictionary::getTranslationById(double id) {
    return dictionary().table.byId(id, language());
}

std::string EngineDictionary::getTranslationByName(std::string_view name) {
    return dictionary().table.byName(name, language());
}

double EngineDictionary::getIdByName(std::string_view name) {
    return dictionary().table.idOf(name);
}

std::string EngineDictionary::getLanguageByName(std::string_view code) {
    return dictionary().table.languageName(code);
}

const std::string& EngineDictionary::language() {
    return dictionary().language;
}

void EngineDictionary::setLanguage(std::optional<std::string_view> code) {
    if (code) {
        const std::string wanted = toUpper(*code);
        // Must come before the check, since `languages()` reads this field. A code "xyz" is sought
        // as "XYZ"; if the game does not offer it, the language becomes `ENG`, even when that is
        // not offered either.
        dictionary().allowed = EngineGlobal::game_info().languages();
        const bool offered = std::ranges::find(languages(), wanted) != languages().end();
        dictionary().language = offered ? wanted : ENG;
    }
    // Raised even when the language did not change.
    EngineEvent::raise(EngineEvent::CHANGE_LANGUAGE, language());
}

std::string EngineDictionary::language_2char() {
    // A language without a two-letter code gives an empty text.
    return std::string(getLanguage2Char(language()).value_or(""));
}

const Languages& EngineDictionary::languages() {
    return dictionary().allowed;
}

}  // namespace portal_engine
