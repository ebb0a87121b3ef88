/*
 * Compares the AMF3 and AMF packet codecs with byte sequences written out by hand, then feeds them
 * input that must be refused. The expected bytes are spelled as short words, which spelled() turns
 * into binary. Values that the encoder writes are checked in both directions, and forms that it
 * does not write are only read. Packed objects are checked last, against a ready-made text and by
 * a round trip.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/codec/amf3.h"
#include "platform/codec/amf_packet.h"
#include "platform/codec/packed_object.h"
#include "platform/core/strings.h"

namespace platform {
namespace {

/// Bytes from words that are two hexadecimal digits, or a text behind a quotation mark.
Bytes spelled(std::string_view words) {
    std::string bytes;
    // Words are split at spaces, so a quoted text cannot contain one itself.
    for (const std::string& word : split(trim(words), ' ')) {
        bytes +=
            word.starts_with('\'') ? word.substr(1) : std::string(1, std::stoi(word, nullptr, 16));
    }
    return {bytes.begin(), bytes.end()};
}

std::string repeated(std::string_view words, int times) {
    return fmt::format("{}", fmt::join(std::vector(times, words), ""));
}

struct Vector {
    const char* bytes;
    Value value;
};

TEST(Amf3, WritesAndReadsTheBytesOfTheFormat) {
    // Integers take seven bits per byte, with the high bit set while more follow: 128 is 81 00,
    // and the size changes after 127, 16383 and 2097151. They have 29 bits with a sign, so
    // 268435456 no longer fits and is written as a double. Lengths are shifted left by one with
    // the low bit set, so a text of 2 bytes starts with 05.
    const Vector vectors[] = {
        {"00", Value()},
        {"01", nullptr},
        {"02", false},
        {"03", true},
        {"04 7f", 127},
        {"04 81 00", 128},
        {"04 ff 7f", 16383},
        {"04 81 80 00", 16384},
        {"04 ff ff 7f", 2097151},
        {"04 80 c0 80 00", 2097152},
        {"04 bf ff ff ff", 268435455},
        {"04 ff ff ff ff", -1},
        {"04 c0 80 80 00", -268435456},
        {"05 41 b0 00 00 00 00 00 00", 268435456},
        {"05 3f e0 00 00 00 00 00 00", 0.5},
        {"05 80 00 00 00 00 00 00 00", -0.0},
        {"06 01", ""},
        {"06 05 d0 af", "Я"},
        {"0c 05 00 ff", Bytes{0, 255}},
        {"09 05 01 04 01 06 03 'a", List{1, "a"}},
        {"0a 0b 01 03 'k 09 01 01 01", Record{{"k", List()}}},
    };
    for (const auto& [bytes, value] : vectors) {
        EXPECT_EQ(encodeAmf3(value), spelled(bytes)) << bytes;
        // The value is wrapped in an optional so that a refusal cannot pass for a decoded
        // undefined value.
        EXPECT_TRUE(decodeAmf3(spelled(bytes)) == std::make_optional(value)) << bytes;
    }
}

TEST(Amf3, ReadsReferencesAndTheKindsThatOnlyOthersWrite) {
    const Record a1{{"a", 1}};
    // A low bit of zero marks a reference to something read earlier. Empty texts get no number, so
    // in the first case 06 00 means the x and not the empty text before it.
    const Vector vectors[] = {
        {"09 07 01 06 01 06 03 'x 06 00", List{"", "x", "x"}},
        {"09 05 01 0a 13 03 'C 03 'a 04 01 0a 01 04 02", List{a1, Record{{"a", 2}}}},
        // Reading an object again must not shift the numbers of the texts and objects after it.
        {"09 0b 01 0a 0b 01 03 'a 04 01 01 0a 02 0c 03 07 0c 04 0a 01 00 06 03 'b 03 'c 06 02 01",
         List{a1, a1, Bytes{7}, Bytes{7}, Record{{"a", "b"}, {"c", "b"}}}},
        {"09 03 03 'a 04 01 01 03", Record{{"a", 1}, {"0", true}}},
        {"08 01 40 59 00 00 00 00 00 00", 100},
        {"0b 09 '<a/>", "<a/>"},
        {"0d 05 00 ff ff ff ff 00 00 00 02", List{-1, 2}},
        {"10 03 00 01 06 03 'x", List{"x"}},
        {"11 03 00 06 03 'a 04 01", a1},
    };
    for (const auto& [bytes, value] : vectors) {
        EXPECT_TRUE(decodeAmf3(spelled(bytes)) == std::make_optional(value)) << bytes;
    }
}

TEST(Amf3, RefusesHostileInput) {
    // Each list holds the one before it twice.
    std::string doubling = "09 51 01 09 01 01 ";
    // Each round adds a list of two references to the list before it. The number of a list is its
    // place in reading order, doubled to clear the low bit, and stays below 80, so it fits in one
    // byte. The 39th list would unfold to 2 to the power of 39 empty lists from a few hundred
    // bytes.
    for (int list = 1; list < 40; ++list) {
        doubling += fmt::format("09 05 01 09 {0:02x} 09 {0:02x} ", list * 2);
    }
    // The huge cases announce up to 268435455 items with next to nothing behind them, so a count
    // must not be believed before the input is seen to hold it.
    const std::pair<const char*, std::string> cases[] = {
        {"unknown marker", "12 01"},
        {"contains itself", "09 03 01 09 00"},
        {"unknown text", "06 00"},
        {"unknown traits", "0a 05"},
        {"private encoding", "0a 07 03 'C"},
        {"huge list", "09 ff ff ff ff 01"},
        {"huge vector", "0f ff ff ff ff 00"},
        {"huge bytes", "0c ff ff ff ff"},
        {"too deep", repeated("09 03 01 ", 10'000) + "01"},
        {"unfolds without end", doubling},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(decodeAmf3(spelled(bytes))) << name;
    }
}

TEST(AmfPacket, ACallHasTheStandardLayoutAndNoPartOfItReads) {
    const std::vector<AmfMessage> call{{"S.m", "/1", List{"a", Record{{"k", 5}}}}};
    // The body is an AMF0 array whose two items each switch to AMF3 with the marker 11. Its
    // length, 12 in hexadecimal, is 18 bytes: 5 for the array's head, 4 for the text and 9 for the
    // record.
    const Bytes bytes = spelled(
        "00 03 00 00 00 01 00 03 'S.m 00 02 '/1 00 00 00 12 "
        "0a 00 00 00 02 11 06 03 'a 11 0a 0b 01 03 'k 04 05 01");

    EXPECT_EQ(encodeAmfPacket(call), bytes);
    EXPECT_TRUE(decodeAmfPacket(bytes) == call);
    // Every shorter beginning of the packet has to be refused, down to the empty one.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(decodeAmfPacket(ByteView(bytes).first(size))) << size;
    }
}

TEST(AmfPacket, ReadsAnAnswerInAmf0BehindAHeader) {
    // The length ff ff ff ff stands for unknown, in the header as in the message, so the reader
    // must find the end from the value itself.
    const auto answer = decodeAmfPacket(spelled(
        "00 00 00 01 00 01 'h 00 ff ff ff ff 05 00 01 00 0b '/1/onStatus 00 04 'null "
        "ff ff ff ff 03 00 04 'code 02 00 02 'no 00 01 'n 00 3f f0 00 00 00 00 00 00 00 00 09"));

    const std::vector<AmfMessage> expected{
        {"/1/onStatus", "null", Record{{"code", "no"}, {"n", 1}}}};
    EXPECT_TRUE(answer == expected);
}

TEST(PackedObject, ReadsAnotherProgramsTextAndItsOwn) {
    const std::optional payload = Value(Record{{"value", List{1, "a"}}});

    EXPECT_TRUE(unpackObject("eNrj4mbkLkvMKU3lZGVkYWRjTmQEAB0hAr4=") == payload);
    EXPECT_TRUE(unpackObject(packObject(*payload)) == payload);
    // The last text is the beginning of the good one above, so a stream that breaks off is refused
    // and not half read.
    for (const char* text : {"", "unset", "AAAA", "eNrj4mbkLkvMKU3lZGVkYWRjTmQE"}) {
        EXPECT_FALSE(unpackObject(text)) << text;
    }
}

}  // namespace
}  // namespace platform
