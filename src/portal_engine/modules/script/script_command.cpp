#include "portal_engine/modules/script/script_command.h"

namespace portal_engine {

namespace {

/// The text from the first mark up to the second, or to the end; nothing without a mark.
std::optional<std::string> textAfter(std::string_view mark, std::string_view text) {
    const auto at = text.find(mark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const auto rest = text.substr(at + mark.size());
    return std::string(rest.substr(0, rest.find(mark)));
}

}  // namespace

std::optional<ScriptCommand> ScriptCommand::parse(std::string_view text) {
    const auto head = text.substr(0, text.find(SET));
    for (const auto kind : {MODULE, FORM, FUNCTION, GATEWAY}) {
        if (auto found = textAfter(kind, head)) {
            return ScriptCommand{kind, std::move(*found), textAfter(SET, text)};
        }
    }
    return std::nullopt;
}

}  // namespace portal_engine
