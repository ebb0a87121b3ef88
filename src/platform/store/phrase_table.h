#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Numbered and named phrases with a text for each language, read from built-in documents:
///
///     <dictionary>
///       <languages><language id="ENG">English</language></languages>
///       <texts><phrase id="1" name="hello"><translation
///       id="ENG">Hello</translation></phrase></texts>
///     </dictionary>
///
/// Whatever is missing reads as the empty text; no language stands in for another. Blanks at the
/// ends of a text last only inside a CDATA section.
class PhraseTable {
public:
    /// The phrases of all the documents together.
    explicit PhraseTable(std::initializer_list<std::string_view> builtInPaths);

    std::string byId(double id, std::string_view language) const;
    std::string byName(std::string_view name, std::string_view language) const;
    /// 0 for an unknown name; not-a-number when the phrase's `id` is no number.
    double idOf(std::string_view name) const;
    /// What the language calls itself.
    std::string languageName(std::string_view language) const;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    struct Phrase {
        double id;
        std::string name;
        Texts translations;
    };

    std::vector<Phrase> phrases_;
    Texts languageNames_;
};

}  // namespace platform
