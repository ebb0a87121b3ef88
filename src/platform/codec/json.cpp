#include "platform/codec/json.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/codec/base64.h"
#include "platform/codec/limits.h"

namespace platform {
namespace {

using Json = nlohmann::json;

/// Malformed UTF-8 becomes the replacement character, so that the result can always be read back.
void writeText(std::string_view text, std::string& json) {
    // Most names and texts need no escape, and are written without the library's detour.
    const auto isPlain = [](char character) {
        return character >= ' ' && character <= '~' && character != '"' && character != '\\';
    };
    if (std::ranges::all_of(text, isPlain)) {
        json += '"';
        json += text;
        json += '"';
    } else {
        json += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

void write(const Value& value, std::string& json);

void writeList(const List& list, std::string& json) {
    json += '[';
    std::string_view separator;
    for (const Value& element : list) {
        json += std::exchange(separator, ",");
        write(element, json);
    }
    json += ']';
}

void writeRecord(const Record& record, std::string& json) {
    json += '{';
    std::string_view separator;
    for (const auto& [key, value] : record) {
        if (!value.isAbsent()) {
            json += std::exchange(separator, ",");
            writeText(key, json);
            json += ':';
            write(value, json);
        }
    }
    json += '}';
}

void write(const Value& value, std::string& json) {
    if (value.isList()) {
        writeList(value.list(), json);
    } else if (value.isRecord()) {
        writeRecord(value.record(), json);
    } else if (value.isText()) {
        writeText(value.text(), json);
    } else if (value.isBytes()) {
        writeText(encodeBase64(value.bytes()), json);
    } else if (value.isFlag() || (value.isNumber() && std::isfinite(value.toNumber()))) {
        json += value.toText();
    } else {
        json += "null";
    }
}

/// Whether the reader would take back what the writer makes of this value, found `nesting` deep in
/// lists and records, where the reader has counted `count` values before it.
bool fitsLimits(const Value& value, int nesting, std::size_t& count) {
    if (!value.isList() && !value.isRecord()) {
        return true;
    }
    ++nesting;
    const auto fits = [&](const Value& inner) {
        return ++count * sizeof(Record::Entry) <= kMaxDecodedBytes &&
               fitsLimits(inner, nesting, count);
    };
    if (nesting > kMaxNesting) {
        return false;
    }
    if (value.isList()) {
        return std::ranges::all_of(value.list(), fits);
    }
    std::size_t written = 0;
    for (const auto& [key, inner] : value.record()) {
        if (!inner.isAbsent() && (++written > kMaxRecordEntries || !fits(inner))) {
            return false;
        }
    }
    return true;
}

/// Builds a `Value` from the parser's events, and stops the parser at the first limit.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    Value finish() { return std::move(result_); }

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override { return add(number); }
    bool number_float(double number, const std::string& /*text*/) override { return add(number); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t& /*bytes*/) override { return false; }

    bool start_object(std::size_t /*count*/) override { return open(true); }
    bool start_array(std::size_t /*count*/) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(std::string& key) override {
        open_.back().entries.emplace_back(std::move(key), Value());
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const Json::exception& /*error*/) override {
        return false;
    }

private:
    struct Container {
        bool isRecord = false;
        List list;
        /// A record's entries as they come, a name that comes again among them: a record itself
        /// would be walked through for each name.
        std::vector<Record::Entry> entries;
    };

    bool open(bool isRecord) {
        open_.push_back({.isRecord = isRecord});
        return open_.size() <= kMaxNesting;
    }

    bool close() {
        Container done = std::move(open_.back());
        open_.pop_back();
        if (!done.isRecord) {
            return add(std::move(done.list));
        }
        Record record = Record::fromEntries(std::move(done.entries));
        return record.size() <= kMaxRecordEntries && add(std::move(record));
    }

    bool add(Value value) {
        if (open_.empty()) {
            result_ = std::move(value);
            return true;
        }
        Container& parent = open_.back();
        if (parent.isRecord) {
            parent.entries.back().second = std::move(value);
        } else {
            parent.list.push_back(std::move(value));
        }
        return ++count_ * sizeof(Record::Entry) <= kMaxDecodedBytes;
    }

    std::vector<Container> open_;
    Value result_;
    std::size_t count_ = 0;
};

}  // namespace

std::string toJson(const Value& value) {
    std::string json;
    write(value, json);
    return json;
}

std::optional<std::string> toJsonWithinLimits(const Value& value) {
    std::size_t count = 0;
    if (!fitsLimits(value, 0, count)) {
        return std::nullopt;
    }
    std::string json = toJson(value);
    return json.size() <= kMaxDecodedBytes ? std::optional(std::move(json)) : std::nullopt;
}

std::optional<Value> parseJson(std::string_view text) {
    // The parser would take a zero byte for the end, and so overlook whatever follows it.
    if (text.size() > kMaxDecodedBytes || text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    ValueBuilder builder;
    if (!Json::sax_parse(text, &builder)) {
        return std::nullopt;
    }
    return std::make_optional(builder.finish());
}

}  // namespace platform
