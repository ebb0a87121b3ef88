#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace portal_engine {

/// The base of the records that give typed access to an object of a portal reply. Held by a shared
/// pointer, a record can travel in a `Value`.
class PrototypeStructure : public platform::Object {
public:
    /// The record's own data; nothing for a record made from nothing.
    std::optional<platform::Record>& getObject() { return obj_structure_; }
    const std::optional<platform::Record>& getObject() const { return obj_structure_; }
    /// Fills the record anew; none drops its data.
    void fromObject(const platform::Value& source = nullptr);

protected:
    virtual void ini(const platform::Value& source) = 0;

    /// An absent value when there is no such entry.
    const platform::Value& entry(std::string_view key) const;
    /// The entry's text form; nothing when it is none.
    std::optional<std::string> textEntry(std::string_view key) const;
    void setEntry(std::string_view key, platform::Value value);
    void copyEntries(const platform::Value& source, std::initializer_list<std::string_view> keys);

private:
    std::optional<platform::Record> obj_structure_{std::in_place};
};

}  // namespace portal_engine
