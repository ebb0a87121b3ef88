/*
 * Maps three-letter language codes to the fields of a word through one table, which both reading
 * and writing go through.
 */
#include "portal_api/tavrolin_api_multilanguage_word.h"

#include <algorithm>

#include "portal_api/tavrolin_api_localization.h"

namespace portal_api {

using Word = TavrolinApiMultilanguageWord;

namespace {

using Codes = platform::LanguageCodes;

struct Column {
    std::string_view language;
    Word::Text Word::*text;
};

// A language needs a row here as well as its field. Without the row, text() finds nothing for its
// code and setText() silently drops what it is given.
constexpr Column kColumns[] = {
    {Codes::ENG, &Word::ENG}, {Codes::ESP, &Word::ESP}, {Codes::ITA, &Word::ITA},
    {Codes::RUS, &Word::RUS}, {Codes::DEU, &Word::DEU}, {Codes::FRA, &Word::FRA},
    {Codes::POL, &Word::POL}, {Codes::UKR, &Word::UKR}, {Codes::PRT, &Word::PRT},
};

const Column* columnOf(std::string_view language) {
    const auto* found = std::ranges::find(kColumns, language, &Column::language);
    return found != std::end(kColumns) ? found : nullptr;
}

}  // namespace

Word::Text Word::text(std::string_view language) const {
    const Column* column = columnOf(language);
    // column->text is a pointer to a member, so ->* picks that field out of this word: "ITA" leads
    // to the field ITA.
    return column ? this->*column->text : std::nullopt;
}

void Word::setText(std::string_view language, Text text) {
    if (const Column* column = columnOf(language)) {
        this->*column->text = std::move(text);
    }
}

Word::Text Word::value() const {
    return text(TavrolinApiLocalization::language());
}

}  // namespace portal_api
