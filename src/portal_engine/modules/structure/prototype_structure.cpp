/*
 * Keeps an object's entries in an optional record that subclasses fill through `ini` and read by
 * key.
 */
#include "portal_engine/modules/structure/prototype_structure.h"

namespace portal_engine {

using namespace platform;

void PrototypeStructure::fromObject(const Value& source) {
    if (source.isNone()) {
        obj_structure_.reset();
        return;
    }
    // An existing record is kept, so entries that `ini` does not write survive a refill.
    obj_structure_ = obj_structure_.value_or(Record());
    ini(source);
}

const Value& PrototypeStructure::entry(std::string_view key) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const Value kAbsent;
    return obj_structure_ ? (*obj_structure_)[key] : kAbsent;
}

std::optional<std::string> PrototypeStructure::textEntry(std::string_view key) const {
    return entry(key).isNone() ? std::nullopt : std::optional(entry(key).toText());
}

void PrototypeStructure::setEntry(std::string_view key, Value value) {
    // Writing to a dropped record creates it again.
    Record& entries = obj_structure_ ? *obj_structure_ : obj_structure_.emplace();
    entries.set(key, std::move(value));
}

void PrototypeStructure::copyEntries(const Value& source,
                                     std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        setEntry(key, source[key]);
    }
}

}  // namespace portal_engine
