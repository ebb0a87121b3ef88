#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace portal_api {

/// One word with a text for each language.
struct TavrolinApiMultilanguageWord {
    std::string id;
    /// By three-letter code.
    std::map<std::string, std::string, std::less<>> texts;

    std::optional<std::string> text(std::string_view language) const;
    /// The text in the API's current language.
    std::optional<std::string> value() const;
};

}  // namespace portal_api
