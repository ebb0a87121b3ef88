#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/language.h"
#include "platform/core/run.h"
#include "platform/store/phrase_table.h"

namespace platform {

/// Texts that a game adds at run time: by three-letter code, then by phrase name.
using UserTexts = std::map<std::string, std::map<std::string, std::string>>;

/// A framework's phrases and its choice of language.
struct Phrasebook {
    PhraseTable table;
    Languages languages;
    std::string language{LanguageCodes::ENG};
    UserTexts userTexts;

    /// The table's text; failing that the user's; failing that `fallback`.
    std::string lookUp(std::string_view name, std::string_view inLanguage,
                       std::string_view fallback) const;
};

/// The static face of one phrasebook. `Book` derives from `Phrasebook` and fills it in; each such
/// type has its own state.
template <class Book>
class Localisation : public LanguageCodes {
public:
    static const std::string& language() { return book().language; }
    /// Takes a code of three letters or two. One that is not allowed selects ENG; none changes
    /// nothing.
    static void setLanguage(std::optional<std::string_view> code) {
        if (code) {
            book().language = selectLanguage(*code, languages());
        }
    }

    /// The allowed languages. Replacing them leaves the current one as it is.
    static const Languages& languages() { return book().languages; }
    static void setLanguages(Languages allowed) { book().languages = std::move(allowed); }

    /// In the current language, from the table alone; empty when it has none.
    static std::string getTranslationById(double id) { return book().table.byId(id, language()); }
    /// In the current language, from the table or else the user texts; empty when neither has it.
    static std::string getTranslationByWordId(std::string_view name) {
        return book().lookUp(name, language(), "");
    }
    /// The same in a given language, but the last resort is the name itself.
    static std::string getTranslationByWordIdAndLanguage(std::string_view name,
                                                         std::string_view inLanguage) {
        return book().lookUp(name, inLanguage, name);
    }

    static UserTexts& user_texts() { return book().userTexts; }
    static void iniExternalTranslation(UserTexts texts) { user_texts() = std::move(texts); }

private:
    static Phrasebook& book() { return perRun<Book>(); }
};

}  // namespace platform
