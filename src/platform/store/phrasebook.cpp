/*
 * Looks a phrase up in the table and then in the user texts, treating an empty text as missing,
 * before it gives the fallback.
 */
#include "platform/store/phrasebook.h"

namespace platform {

std::string Phrasebook::lookUp(std::string_view name, std::string_view inLanguage,
                               std::string_view fallback) const {
    if (std::string text = table.byName(name, inLanguage); !text.empty()) {
        return text;
    }
    // These maps cannot be searched by a view, so the keys are copied into strings.
    if (const auto texts = userTexts.find(std::string(inLanguage)); texts != userTexts.end()) {
        const auto text = texts->second.find(std::string(name));
        if (text != texts->second.end() && !text->second.empty()) {
            return text->second;
        }
    }
    return std::string(fallback);
}

}  // namespace platform
