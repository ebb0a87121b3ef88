#include "portal_api/tavrolin_api_multilanguage_word.h"

#include "portal_api/tavrolin_api_localization.h"

namespace portal_api {

std::optional<std::string> TavrolinApiMultilanguageWord::text(std::string_view language) const {
    const auto found = texts.find(language);
    return found != texts.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<std::string> TavrolinApiMultilanguageWord::value() const {
    return text(TavrolinApiLocalization::language());
}

}  // namespace portal_api
