#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/object.h"

namespace platform {

class Value;
using List = std::vector<Value>;

/// Values by name, in the order in which the names were first set.
class Record {
public:
    using Entry = std::pair<std::string, Value>;

    Record();
    Record(std::initializer_list<std::pair<std::string_view, Value>> entries);
    /// The entries in their order, a name that comes again keeping its first place and taking the
    /// later value, as `set` would have it. Unlike a `set` for each, it costs one look an entry.
    static Record fromEntries(std::vector<Entry>&& entries);
    Record(const Record& other);
    Record(Record&& other) noexcept;
    Record& operator=(const Record& other);
    Record& operator=(Record&& other) noexcept;
    ~Record();

    /// The value of that name; an absent value when there is none.
    const Value& operator[](std::string_view key) const;
    bool contains(std::string_view key) const;
    void set(std::string_view key, Value value);
    void erase(std::string_view key);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const Entry* begin() const;
    const Entry* end() const;

    /// The order of the names plays no part.
    bool operator==(const Record& other) const;

private:
    std::vector<Entry> entries_;
};

/// A value of any kind, for the borders that are dynamic: portal actions, module scripts, replies,
/// stores and property sets. Copies are deep, except that a handle shares its object.
///
/// Reading never fails: a value of another kind reads as empty, so `reply["value"]["url"].text()`
/// is safe on any reply. Test the kind where the difference matters.
class Value {
public:
    enum class Kind { Absent, Null, Flag, Number, Text, Bytes, List, Record, Handle };

    Value();
    Value(std::nullptr_t);
    template <class T>
    requires std::is_arithmetic_v<T> Value(T scalar) {
        if constexpr (std::same_as<T, bool>) {
            data_.emplace<bool>(scalar);
        } else {
            data_.emplace<double>(static_cast<double>(scalar));
        }
    }
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Bytes bytes);
    Value(List list);
    Value(Record record);
    /// An empty pointer gives null.
    template <std::derived_from<Object> T>
    Value(std::shared_ptr<T> object) : Value(Handle{std::move(object)}) {}
    /// An empty optional gives null.
    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value(nullptr)) {}

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isAbsent() const { return kind() == Kind::Absent; }
    /// Absent or null.
    bool isNone() const { return kind() <= Kind::Null; }
    bool isFlag() const { return kind() == Kind::Flag; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isBytes() const { return kind() == Kind::Bytes; }
    bool isList() const { return kind() == Kind::List; }
    bool isRecord() const { return kind() == Kind::Record; }

    /// The content when the value is of that kind; otherwise an empty one.
    const std::string& text() const;
    const Bytes& bytes() const;
    const List& list() const;
    const Record& record() const;
    template <class T>
    std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(object());
    }

    /// A record's entry or a list's element; an absent value when there is none.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    /// False for none, false, 0, not-a-number and the empty text; true for all else.
    bool toFlag() const;
    /// Null and false give 0, true 1, a text what `parseNumber` reads; all else not-a-number.
    double toNumber() const;
    /// `toNumber` cut to 32 bits.
    std::int32_t toInt() const;
    /// The text form: "undefined", "null", "true", "1.5"; a list's elements joined by commas.
    std::string toText() const;
    /// The text form, or `fallback` for none.
    std::string toTextOr(std::string_view fallback = {}) const;
    /// Nothing unless the value is a text.
    std::optional<std::string> optionalText() const {
        return isText() ? std::optional(text()) : std::nullopt;
    }

    /// Equal in kind and content; handles are equal when they share their object.
    bool operator==(const Value& other) const;

private:
    struct Handle {
        std::shared_ptr<Object> object;
        bool operator==(const Handle&) const = default;
    };

    explicit Value(Handle handle);
    std::shared_ptr<Object> object() const;

    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, Bytes, List, Record,
                 Handle>
        data_;
};

/// The element at `index`, or an absent value beyond the end: the way to read an argument list.
const Value& argument(const List& arguments, std::size_t index);

}  // namespace platform
