/*
 * Loads the game's texts from the built-in XML and looks them up in the current language. The
 * tables, the list of languages and the chosen language sit in one record kept for the run, which
 * the functions share.
 */
#include "game/core/language/language_dictionary.h"

#include "platform/core/run.h"
#include "platform/store/files.h"

using namespace platform;

namespace game {

namespace {

struct Dictionary {
    Dictionary() {
        const Xml document = builtInXml("game/texts.xml");
        for (const pugi::xml_node table : document.root().children("language")) {
            auto& texts = user_texts[languages.emplace_back(table.attribute("code").value())];
            for (const pugi::xml_node text : table.children("text")) {
                // The first text with an identifier wins, since emplace leaves an existing entry
                // alone.
                texts.emplace(text.attribute("id").value(), text.attribute("value").value());
            }
        }
    }

    ByName<ByName<std::string>> user_texts;
    Languages languages;
    std::string language{LanguageCodes::ENG};
};

}  // namespace

const ByName<ByName<std::string>>& LanguageDictionary::user_texts() {
    return perRun<Dictionary>().user_texts;
}

std::string LanguageDictionary::getTranslationByName(std::string_view id) {
    Dictionary& dictionary = perRun<Dictionary>();
    return valueByName(dictionary.user_texts[dictionary.language], id);
}

void LanguageDictionary::setLanguage(std::string_view code) {
    Dictionary& dictionary = perRun<Dictionary>();
    dictionary.language = selectLanguage(code, dictionary.languages);
}

}  // namespace game
