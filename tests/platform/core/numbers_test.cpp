/*
 * Checks how numbers are written and read as text, rounded and wrapped, and how UTF-8 is decoded
 * and encoded.
 */
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include "platform/core/strings.h"

namespace platform {
namespace {

TEST(Numbers, AreWrittenInTheirShortestForm) {
    // Plain digits reach from 1e-6 up to 1e20, and beyond them an exponent is written. The last
    // case needs 17 digits to read back as the same number.
    const std::pair<double, const char*> kCases[] = {
        {0, "0"},
        {-0.0, "0"},
        {502, "502"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {1e-6, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {kNotANumber, "NaN"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& [number, text] : kCases) {
        EXPECT_EQ(numberToText(number), text);
    }
}

TEST(Numbers, AreReadWholeOrFromTheFront) {
    struct Case {
        const char* text;
        const char* whole;
        const char* leading;
        const char* integer;
    };
    const Case kCases[] = {
        {"", "0", "NaN", "NaN"},
        {" 12 ", "12", "12", "12"},
        {"-3.9e1", "-39", "-39", "-3"},
        {"3.5abc", "NaN", "3.5", "3"},
        {"0x1A", "26", "0", "26"},
        {".5", "0.5", "0.5", "NaN"},
        {"--1", "NaN", "NaN", "NaN"},
        {"nan", "NaN", "NaN", "NaN"},
        {"1e999", "Infinity", "Infinity", "1"},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.text);
        // Results are compared as text because NaN is not equal to itself.
        EXPECT_EQ(numberToText(parseNumber(row.text)), row.whole);
        EXPECT_EQ(numberToText(parseLeadingNumber(row.text)), row.leading);
        EXPECT_EQ(numberToText(parseLeadingInteger(row.text)), row.integer);
    }
}

TEST(Numbers, RoundHalvesUpwardAndWrapInto32Bits) {
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // This is the largest double below one half. Adding 0.5 to it rounds to 1, so taking the floor
    // of that sum would give 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
    EXPECT_EQ(toInt32(-3.7), -3);
    EXPECT_EQ(toInt32(2147483648.0), -2147483648);
    // 1e300 is a multiple of 2 to the 32nd, so nothing is left after wrapping.
    EXPECT_EQ(toInt32(1e300), 0);
    EXPECT_EQ(toInt32(kNotANumber), 0);
}

TEST(Utf8, KeepsEveryLengthOfSequenceAndReplacesBrokenOnes) {
    EXPECT_EQ(decodeUtf8("aї€😀"), U"aї€😀");
    EXPECT_EQ(encodeUtf8(U"aї€😀"), "aї€😀");
    // An overlong form, a surrogate and a sequence cut short: each broken run gives one
    // replacement character, not one for each byte.
    EXPECT_EQ(decodeUtf8("\xC0\xAF-\xED\xA0\x80-\xE2\x82"), U"\uFFFD-\uFFFD-\uFFFD");
}

}  // namespace
}  // namespace platform
