/*
 * Checks JSON reading and writing by round trips, with values that JSON has no form for, and at
 * the limits on nesting, entries, values and length. The writer with limits has to agree with the
 * parser: what it writes can be read back, and what it refuses the parser refuses too.
 */
#include "platform/codec/json.h"

#include <gtest/gtest.h>

#include "platform/codec/limits.h"
#include "platform/core/numbers.h"

namespace platform {
namespace {

TEST(Json, KeepsOrderNumbersAndTextsThroughARoundTrip) {
    const std::string json = R"({"z":[1,-0.5,1e+21,true,null],"a":{"Я":"\"q\"\n"},"":[]})";

    EXPECT_EQ(toJson(parseJson(json).value()), json);
}

TEST(Json, WhatItCannotHoldStillGivesJson) {
    const Record odd{{"absent", Value()},
                     {"list", List{Value(), kNotANumber}},
                     {"bytes", Bytes{1, 2, 3}},
                     {"broken", "a\xff"}};

    // An undefined value is dropped from a record but becomes null in a list, where dropping it
    // would shift the later items. Bytes become Base64, and the invalid byte becomes the
    // replacement character.
    EXPECT_EQ(toJson(odd), R"({"list":[null,null],"bytes":"AQID","broken":"a�"})");
}

TEST(Json, RefusesWhatIsMalformedOrBeyondTheLimits) {
    std::string wide = "{";
    for (int key = 0; key < 2000; ++key) {
        wide += '"' + std::to_string(key) + "\":0,";
    }
    // The length 4 is given because a plain literal would end at the zero byte. The number 1e999
    // is too large for a double.
    const std::string cases[] = {"",
                                 R"({"a":1)",
                                 "{} x",
                                 std::string("{}\0x", 4),
                                 "1e999",
                                 std::string(100'000, '[') + std::string(100'000, ']'),
                                 wide + R"("last":0})"};
    for (const std::string& text : cases) {
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
    }
}

// Wraps a zero in that many lists; a depth of 0 gives the bare number.
Value nested(int depth) {
    Value value = 0;
    for (int level = 0; level < depth; ++level) {
        value = List{std::move(value)};
    }
    return value;
}

Record withEntries(std::size_t count) {
    // The undefined entry is not written, so it must not count towards the limit on entries.
    Record record{{"gone", Value()}};
    for (std::size_t key = 0; key < count; ++key) {
        record.set(std::to_string(key), 0);
    }
    return record;
}

TEST(Json, IsWrittenWithinTheLimitsOnlyWhenItCanBeReadBack) {
    // The limit on values is a budget of memory, with each value charged at the size of one record
    // entry.
    const std::size_t mostValues = kMaxDecodedBytes / sizeof(Record::Entry);
    const struct {
        std::string_view name;
        Value within;
        Value beyond;
    } kCases[] = {
        {"nesting", nested(kMaxNesting), nested(kMaxNesting + 1)},
        {"entries of a record", withEntries(kMaxRecordEntries), withEntries(kMaxRecordEntries + 1)},
        {"values in all", List(mostValues, 0), List(mostValues + 1, 0)},
        {"length", std::string(kMaxDecodedBytes - 2, 'a'), std::string(kMaxDecodedBytes - 1, 'a')},
    };
    for (const auto& limit : kCases) {
        SCOPED_TRACE(limit.name);
        const auto within = toJsonWithinLimits(limit.within);
        // Stops here on failure, since the next line dereferences the result.
        ASSERT_TRUE(within);
        EXPECT_EQ(toJson(parseJson(*within).value()), *within);
        EXPECT_FALSE(toJsonWithinLimits(limit.beyond));
        EXPECT_FALSE(parseJson(toJson(limit.beyond)));
    }
}

TEST(Json, ANameThatComesAgainKeepsItsFirstPlaceAndTakesTheLaterValue) {
    // The same name comes 3000 times, more often than a record may have entries, yet it fills only
    // one place. The limit therefore applies to distinct names.
    std::string repeated = "{";
    for (int time = 0; time < 3000; ++time) {
        repeated += R"("a":)" + std::to_string(time) + ',';
    }
    std::string widest = "{";
    for (std::size_t key = 0; key < kMaxRecordEntries; ++key) {
        widest += (key == 0 ? "\"" : ",\"") + std::to_string(key) + "\":0";
    }

    EXPECT_EQ(toJson(parseJson(R"({"a":1,"b":{"c":2,"c":3},"a":4})").value()),
              R"({"a":4,"b":{"c":3}})");
    EXPECT_EQ(toJson(parseJson(repeated + R"("b":0,"a":-1})").value()), R"({"a":-1,"b":0})");
    EXPECT_EQ(parseJson(widest + "}").value().record().size(), kMaxRecordEntries);
}

}  // namespace
}  // namespace platform
