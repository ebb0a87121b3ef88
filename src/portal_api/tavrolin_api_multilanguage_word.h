#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace portal_api {

/// One word with a text for each language; each is absent until it is set.
struct TavrolinApiMultilanguageWord {
    using Text = std::optional<std::string>;

    std::string id;
    Text ENG;
    Text ESP;
    Text ITA;
    Text RUS;
    Text DEU;
    Text FRA;
    Text POL;
    Text UKR;
    Text PRT;

    /// By three-letter code. An unknown code has no text, and takes none.
    Text text(std::string_view language) const;
    void setText(std::string_view language, Text text);
    /// The text in the API's current language.
    Text value() const;
};

}  // namespace portal_api
