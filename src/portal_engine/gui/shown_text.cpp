/*
 * Sorts portal values by kind, so that callers can tell what can be shown or read from what
 * cannot.
 */
#include "portal_engine/gui/shown_text.h"

#include "portal_engine/engine_dictionary.h"

namespace portal_engine {

using namespace platform;

std::optional<std::string> shownText(const Value& value) {
    if (value.isNone() || value.isFlag() || value.isNumber() || value.isText()) {
        return value.toTextOr();
    }
    return std::nullopt;
}

// The table is opened one level deep: an entry that is itself a record yields nothing.
std::optional<std::string> shownLabel(const Value& value) {
    return shownText(value.isRecord() ? value[EngineDictionary::language()] : value);
}

bool holdsFields(const Value& value) {
    return value.isNone() || value.isRecord();
}

bool holdsElements(const Value& value) {
    return value.isNone() || value.isList();
}

}  // namespace portal_engine
