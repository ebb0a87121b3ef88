/*
 * Loads phrases and language names from built-in XML documents in the constructor, and answers
 * every lookup from memory. Phrases keep the order of the documents and are searched from the
 * front, so the first match wins when an id or name repeats. The language is then looked up in
 * that one phrase alone.
 */
#include "platform/store/phrase_table.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/store/files.h"

namespace platform {
namespace {

template <class Texts>
void readTexts(pugi::xml_node parent, Texts& texts) {
    // Takes every child, whatever its element name. `emplace` keeps the first text of a repeated
    // id, so a language name from an earlier document stands.
    for (const pugi::xml_node text : parent.children()) {
        texts.emplace(text.attribute("id").value(), text.text().get());
    }
}

template <class Texts>
std::string textIn(const Texts& texts, std::string_view language) {
    const auto found = texts.find(language);
    return found != texts.end() ? found->second : std::string();
}

}  // namespace

PhraseTable::PhraseTable(std::initializer_list<std::string_view> builtInPaths) {
    for (const std::string_view path : builtInPaths) {
        const Xml document = builtInXml(path);
        readTexts(document.root().child("languages"), languageNames_);
        for (const pugi::xml_node phrase : document.root().child("texts").children("phrase")) {
            phrases_.push_back({.id = parseNumber(phrase.attribute("id").value()),
                                .name = phrase.attribute("name").value()});
            readTexts(phrase, phrases_.back().translations);
        }
    }
}

std::string PhraseTable::byId(double id, std::string_view language) const {
    // A phrase whose id is not-a-number compares equal to nothing, itself included, so it can be
    // reached by name only.
    const auto phrase = std::ranges::find(phrases_, id, &Phrase::id);
    return phrase != phrases_.end() ? textIn(phrase->translations, language) : std::string();
}

std::string PhraseTable::byName(std::string_view name, std::string_view language) const {
    const auto phrase = std::ranges::find(phrases_, name, &Phrase::name);
    return phrase != phrases_.end() ? textIn(phrase->translations, language) : std::string();
}

double PhraseTable::idOf(std::string_view name) const {
    const auto phrase = std::ranges::find(phrases_, name, &Phrase::name);
    return phrase != phrases_.end() ? phrase->id : 0;
}

std::string PhraseTable::languageName(std::string_view language) const {
    return textIn(languageNames_, language);
}

}  // namespace platform
