/*
 * Implements a value of varying kind, held in a variant, and a record of named values in the order
 * they were first added. A getter for the wrong kind, an unknown name or an index past the end
 * hands out a shared blank object instead of failing, so lookups can be chained through data that
 * is not there. The conversions switch on the kind and lean on the number functions for text.
 * Records and lists contain values in turn, so copying, comparing and joining recurse.
 */
#include "platform/core/value.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/numbers.h"

namespace platform {
namespace {

// One constant per type that lasts until the program ends, so getters can return a reference even
// when they have nothing to refer to.
template <class T>
const T& blank() {
    static const T value;
    return value;
}

template <class T, class Variant>
const T& contentOf(const Variant& data) {
    const T* content = std::get_if<T>(&data);
    return content ? *content : blank<T>();
}

std::string joined(const List& list) {
    std::string text;
    for (const Value& element : list) {
        // The first element is told by its address, since an equal value may occur again later.
        // Nested lists run together: 1 and a list of 2 and 3 give "1,2,3".
        text += (&element == &list.front() ? "" : ",") + element.toTextOr();
    }
    return text;
}

}  // namespace

Record::Record() = default;
Record::Record(const Record& other) = default;
Record::Record(Record&& other) noexcept = default;
Record& Record::operator=(Record&& other) noexcept = default;
Record::~Record() = default;

Record& Record::operator=(const Record& other) {
    // Copied first: `other` may lie inside this record.
    return *this = Record(other);
}

// Goes through `set`, so a repeated name keeps its first place and takes the last value.
Record::Record(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    for (const auto& [key, value] : entries) {
        set(key, value);
    }
}

// Gives what repeated calls of `set` would, but finds names by hash instead of scanning the record
// for each entry. The entries a=1, b=2, a=3 become a=3, b=2.
Record Record::fromEntries(std::vector<Entry>&& entries) {
    Record record;
    // Reserved, so that the names that the places are found by never move.
    record.entries_.reserve(entries.size());
    std::unordered_map<std::string_view, std::size_t> places;
    for (auto& [key, value] : entries) {
        if (const auto found = places.find(key); found != places.end()) {
            record.entries_[found->second].second = std::move(value);
            continue;
        }
        // The map must view the stored name, because `key` has been moved from by now.
        const std::string& name =
            record.entries_.emplace_back(std::move(key), std::move(value)).first;
        places.emplace(name, record.entries_.size() - 1);
    }
    return record;
}

// Scans the entries in order. The reference points into the record, so adding or erasing an entry
// may invalidate it.
const Value& Record::operator[](std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found != entries_.end() ? found->second : blank<Value>();
}

// Tells a missing name from one stored with a blank value, which `operator[]` cannot.
bool Record::contains(std::string_view key) const {
    return std::ranges::find(entries_, key, &Entry::first) != entries_.end();
}

// An existing name keeps its place. `value` is a copy of its own, so it may come from this same
// record.
void Record::set(std::string_view key, Value value) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found != entries_.end()) {
        found->second = std::move(value);
    } else {
        entries_.emplace_back(key, std::move(value));
    }
}

void Record::erase(std::string_view key) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found != entries_.end()) {
        entries_.erase(found);
    }
}

std::size_t Record::size() const {
    return entries_.size();
}

const Record::Entry* Record::begin() const {
    return entries_.data();
}

const Record::Entry* Record::end() const {
    return entries_.data() + entries_.size();
}

// Order does not matter. `contains` is needed because a missing name reads as blank and would
// equal a blank value stored here. Names are unique within a record, so equal sizes rule out extra
// names in `other`.
bool Record::operator==(const Record& other) const {
    return size() == other.size() && std::ranges::all_of(entries_, [&](const Entry& entry) {
               return other.contains(entry.first) && other[entry.first] == entry.second;
           });
}

Value::Value() = default;
Value::Value(std::nullptr_t) : data_(nullptr) {}
// `text` must not be null, which `std::string` does not accept.
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Bytes bytes) : data_(std::move(bytes)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Record record) : data_(std::move(record)) {}
Value::Value(const Value& other) = default;
// Being noexcept lets a growing vector move its values instead of copying them.
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// A handle without an object becomes the same as `Value(nullptr)`, so a stored handle has an
// object when it is made.
Value::Value(Handle handle) : data_(nullptr) {
    if (handle.object) {
        data_ = std::move(handle);
    }
}

Value& Value::operator=(const Value& other) {
    // Copied first: `other` may lie inside this value.
    return *this = Value(other);
}

// Does not convert: a number gives the empty text here, and its digits from `toText`.
const std::string& Value::text() const {
    return contentOf<std::string>(data_);
}

const Bytes& Value::bytes() const {
    return contentOf<Bytes>(data_);
}

const List& Value::list() const {
    return contentOf<List>(data_);
}

const Record& Value::record() const {
    return contentOf<Record>(data_);
}

// Shares ownership with the caller; null for any other kind.
std::shared_ptr<Object> Value::object() const {
    return contentOf<Handle>(data_).object;
}

// A value that is not a record acts as an empty one, so `value["a"]["b"]` works even when "a" is
// missing.
const Value& Value::operator[](std::string_view key) const {
    return record()[key];
}

const Value& Value::operator[](std::size_t index) const {
    return argument(list(), index);
}

bool Value::toFlag() const {
    switch (kind()) {
        case Kind::Flag:
            return std::get<bool>(data_);
        case Kind::Number:
            // Not-a-number differs from 0 and would otherwise count as true.
            return toNumber() != 0 && !std::isnan(toNumber());
        case Kind::Text:
            // Looks at the length alone, so "0" and "false" are true.
            return !text().empty();
        default:
            return !isNone();
    }
}

// Null gives 0 but an absent value gives not-a-number. Text must be a number as a whole: "" gives
// 0 and "12px" not-a-number.
double Value::toNumber() const {
    switch (kind()) {
        case Kind::Null:
            return 0;
        case Kind::Flag:
            return std::get<bool>(data_) ? 1 : 0;
        case Kind::Number:
            return std::get<double>(data_);
        case Kind::Text:
            return parseNumber(text());
        default:
            return kNotANumber;
    }
}

std::int32_t Value::toInt() const {
    // Whatever has no number gives 0, since `toInt32` maps not-a-number to it.
    return toInt32(toNumber());
}

std::string Value::toText() const {
    switch (kind()) {
        case Kind::Absent:
            return "undefined";
        case Kind::Null:
            return "null";
        case Kind::Flag:
            return toFlag() ? "true" : "false";
        case Kind::Number:
            return numberToText(toNumber());
        case Kind::Text:
            return text();
        case Kind::Bytes:
            return std::string(asText(bytes()));
        case Kind::List:
            return joined(list());
        default:
            return "[object Object]";
    }
}

std::string Value::toTextOr(std::string_view fallback) const {
    // The number 0 and the empty text are values of their own and do not bring in the fallback.
    return isNone() ? std::string(fallback) : toText();
}

bool Value::operator==(const Value& other) const {
    // Nothing is converted: the number 1 differs from the text "1", and not-a-number differs even
    // from itself.
    return data_ == other.data_;
}

const Value& argument(const List& arguments, std::size_t index) {
    // The index is unsigned, so a negative number passed in wraps to a huge one and gives the
    // blank value as well.
    return index < arguments.size() ? arguments[index] : blank<Value>();
}

}  // namespace platform
