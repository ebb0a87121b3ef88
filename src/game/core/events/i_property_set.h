#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/value.h"

namespace game {

enum class PropertyType { Properties, BinaryStream, Array, String, Bool, Int, Number, Object };

/// A small bag of values by key, carried by every game event. A key is present when it holds a
/// value that is neither null nor absent. No getter fails.
class IPropertySet : public platform::Object {
public:
    using Keys = std::span<const std::string_view>;

    /// The value's text form; "" for a missing key.
    virtual std::string GetString(std::string_view key) const = 0;
    /// The leading digits of the text form; the smallest 32-bit integer for a missing key.
    virtual int GetInt(std::string_view key) const = 0;
    /// The leading number of the text form; not-a-number when there is none.
    virtual double GetNumber(std::string_view key) const = 0;
    /// Whether the text form is "true".
    virtual bool GetBool(std::string_view key) const = 0;
    /// Null unless the value is a list.
    virtual const platform::List* GetArray(std::string_view key) const = 0;
    /// Null unless the value is a property set.
    virtual std::shared_ptr<IPropertySet> GetProperties(std::string_view key) const = 0;
    /// The value itself, or null. `PropsIDs::ProtectedData` gives a handle on the backing map.
    virtual platform::Value GetObject(std::string_view key) const = 0;
    /// Null unless the value is a byte array.
    virtual const platform::Bytes* GetBinaryStream(std::string_view key) const = 0;

    virtual bool ContainsProperty(std::string_view key) const = 0;
    virtual PropertyType GetPropertyType(std::string_view key) const = 0;

    /// Under `PropsIDs::ProtectedData` the value replaces the whole backing map.
    virtual void SetValue(std::string_view key, platform::Value value) = 0;
    virtual void SetValueFrom(std::string_view key, const IPropertySet& other) = 0;
    /// Keys that hold null included.
    virtual std::vector<std::string> GetAllIDs() const = 0;
    /// A new set of those of the keys that are present.
    virtual std::shared_ptr<IPropertySet> GetPropsRange(Keys keys) const = 0;
    virtual void ClearPropsRange(Keys keys) = 0;
    /// A key that holds null stays.
    virtual void ClearProperty(std::string_view key) = 0;

    /// As in `{ "score":"120" }`, without escaping.
    virtual std::string ToString() const = 0;
};

}  // namespace game
