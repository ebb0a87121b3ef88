/*
 * Checks that values of the wrong shape read as empty, and how records order, replace and compare
 * their entries.
 */
#include "platform/core/value.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Value, ReadsAsEmptyWhereTheShapeIsWrong) {
    const Value reply = Record{{"error", "0"}, {"value", List{1, nullptr, "b"}}};

    EXPECT_TRUE(reply["value"]["url"][3].isAbsent());
    EXPECT_TRUE(reply["error"].list().empty());
    EXPECT_EQ(reply["value"].text(), "");
    EXPECT_EQ(reply["value"].toText(), "1,,b");
}

TEST(Value, TakesOneOfItsOwnParts) {
    Value value = Record{{"value", Record{{"url", "a text too long to lie inside a string"}}}};
    // The right side is a part of the value being replaced, so it must be taken out before the old
    // contents go. The long text lies in memory of its own, where a mistake would show.
    value = value["value"];
    EXPECT_EQ(value["url"].text(), "a text too long to lie inside a string");
}

TEST(Record, KeepsTheOrderOfFirstSettingButComparesWithoutIt) {
    Record record{{"b", 1}, {"a", 2}};
    record.set("b", 3);

    EXPECT_EQ(record.begin()->first, "b");
    EXPECT_EQ(record, (Record{{"a", 2}, {"b", 3}}));
    EXPECT_NE(record, (Record{{"a", 2}, {"b", "3"}}));
}

TEST(Record, MadeFromEntriesAsIfEachWereSet) {
    const std::string longName = "a name too long to lie inside a string";
    const Record record =
        Record::fromEntries({{"b", 1}, {longName, 2}, {"b", 3}, {"c", 4}, {longName, 5}});

    std::vector<std::string> names;
    for (const auto& [name, value] : record) {
        names.push_back(name);
    }
    // Equality of records ignores order, so the names are compared apart: a repeated name keeps
    // its first place and takes its last value.
    EXPECT_EQ(names, (std::vector<std::string>{"b", longName, "c"}));
    EXPECT_EQ(record, (Record{{"b", 3}, {"c", 4}, {longName, 5}}));
}

}  // namespace
}  // namespace platform
