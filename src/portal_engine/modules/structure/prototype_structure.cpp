#include "portal_engine/modules/structure/prototype_structure.h"

namespace portal_engine {

using namespace platform;

Value PrototypeStructure::getObject() const {
    return hasData_ ? Value(entries_) : Value(nullptr);
}

void PrototypeStructure::fromObject(const Value& source) {
    hasData_ = !source.isNone();
    if (hasData_) {
        ini(source);
    } else {
        entries_ = {};
    }
}

const Value& PrototypeStructure::entry(std::string_view key) const {
    return entries_[key];
}

std::optional<std::string> PrototypeStructure::textEntry(std::string_view key) const {
    return entry(key).isNone() ? std::nullopt : std::optional(entry(key).toText());
}

void PrototypeStructure::setEntry(std::string_view key, Value value) {
    hasData_ = true;
    entries_.set(key, std::move(value));
}

void PrototypeStructure::copyEntries(const Value& source,
                                     std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        setEntry(key, source[key]);
    }
}

}  // namespace portal_engine
