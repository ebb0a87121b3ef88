/*
 * Keeps values by key in a backing map held through a shared pointer, so two sets given the same
 * map see each other's writes. The text, number and flag getters all start from the value's text
 * form, while the list, byte and nested set getters look at the stored value itself. Writes go
 * through `SetValue`, where one reserved key swaps the whole map instead of storing an entry.
 */
#include "game/core/events/property_set.h"

#include <limits>

#include "platform/core/numbers.h"

using namespace platform;

namespace game {

namespace {

// A nested set prints itself through its own `ToString`. The "null" fallback shows only there, as
// `GetString` tests for presence first.
std::string textForm(const Value& value) {
    const auto nested = value.as<IPropertySet>();
    return nested ? nested->ToString() : value.toTextOr("null");
}

}  // namespace

PropertySet::PropertySet(const List& list) {
    for (std::size_t i = 0; i < list.size(); i += 2) {
        const std::string key = list[i].toText();
        SetValue(key, argument(list, i + 1));
        // Further pairs would be written into the map just taken over, which other sets may share.
        if (key == PropsIDs::ProtectedData) {
            break;
        }
    }
}

const std::shared_ptr<const PropertySet>& PropertySet::Empty() {
    static const auto empty = std::make_shared<const PropertySet>();
    return empty;
}

std::string PropertySet::GetString(std::string_view key) const {
    return ContainsProperty(key) ? textForm(at(key)) : "";
}

int PropertySet::GetInt(std::string_view key) const {
    // The test comes first because a missing key reads as "", which could not be told from a
    // stored text without digits. A stored "120" gives 120.
    return ContainsProperty(key) ? toInt32(parseLeadingInteger(GetString(key)))
                                 : std::numeric_limits<int>::min();
}

double PropertySet::GetNumber(std::string_view key) const {
    return parseLeadingNumber(GetString(key));
}

bool PropertySet::GetBool(std::string_view key) const {
    return GetString(key) == "true";
}

const List* PropertySet::GetArray(std::string_view key) const {
    // The pointer leads to data that the stored value holds, so don't keep it across a write to
    // the same key.
    return at(key).isList() ? &at(key).list() : nullptr;
}

std::shared_ptr<IPropertySet> PropertySet::GetProperties(std::string_view key) const {
    return at(key).as<IPropertySet>();
}

Value PropertySet::GetObject(std::string_view key) const {
    if (ContainsProperty(key)) {
        return at(key);
    }
    // This hands out the live map, not a copy: a set built from the handle writes into this one
    // too.
    return key == PropsIDs::ProtectedData ? Value(backing_) : Value(nullptr);
}

const Bytes* PropertySet::GetBinaryStream(std::string_view key) const {
    return at(key).isBytes() ? &at(key).bytes() : nullptr;
}

bool PropertySet::ContainsProperty(std::string_view key) const {
    return !at(key).isNone();
}

PropertyType PropertySet::GetPropertyType(std::string_view key) const {
    const Value& value = at(key);
    switch (value.kind()) {
        case Value::Kind::Bytes:
            return PropertyType::BinaryStream;
        case Value::Kind::List:
            return PropertyType::Array;
        case Value::Kind::Text:
            return PropertyType::String;
        case Value::Kind::Flag:
            return PropertyType::Bool;
        case Value::Kind::Number:
            // A number counts as an integer when truncation loses nothing: 3.0 is `Int`, 3.5 is
            // `Number`.
            return value.toInt() == value.toNumber() ? PropertyType::Int : PropertyType::Number;
        default:
            // A missing or null key ends up here as well and reads as `Object`.
            return GetProperties(key) ? PropertyType::Properties : PropertyType::Object;
    }
}

void PropertySet::SetValue(std::string_view key, Value value) {
    if (key == PropsIDs::ProtectedData) {
        replaceBacking(value);
    } else {
        backing_->values.set(key, std::move(value));
    }
}

void PropertySet::replaceBacking(const Value& map) {
    backing_ = map.as<Backing>();
    // Anything but a handle gets a new backing, so sets that shared the old map keep it unchanged.
    if (!backing_) {
        backing_ = std::make_shared<Backing>();
        backing_->values = map.record();
    }
}

void PropertySet::SetValueFrom(std::string_view key, const IPropertySet& other) {
    // A key missing from `other` arrives as null, so it is then listed by `GetAllIDs` yet not
    // present.
    SetValue(key, other.GetObject(key));
}

std::vector<std::string> PropertySet::GetAllIDs() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : backing_->values) {
        keys.push_back(key);
    }
    return keys;
}

std::shared_ptr<IPropertySet> PropertySet::GetPropsRange(Keys keys) const {
    auto range = std::make_shared<PropertySet>();
    for (const std::string_view key : keys) {
        if (ContainsProperty(key)) {
            range->SetValue(key, at(key));
        }
    }
    return range;
}

void PropertySet::ClearPropsRange(Keys keys) {
    for (const std::string_view key : keys) {
        ClearProperty(key);
    }
}

void PropertySet::ClearProperty(std::string_view key) {
    if (ContainsProperty(key)) {
        backing_->values.erase(key);
    }
}

std::string PropertySet::ToString() const {
    std::string text = "{";
    // Only the first entry follows a plain space, and an empty set gives "{ }".
    std::string_view separator = " ";
    for (const auto& [key, value] : backing_->values) {
        text.append(separator).append("\"" + key + "\":\"" + textForm(value) + "\"");
        separator = ", ";
    }
    return text + " }";
}

}  // namespace game
