/*
 * Converts a `Value` to AMF3 bytes and back. The writer puts a marker before each value and calls
 * itself for the contents of lists and records, collecting everything in one `ByteWriter`.
 * Decoding is left to `Amf3Reader`, and the state of the underlying reader tells whether it
 * succeeded.
 */
#include "platform/codec/amf3.h"

#include <cmath>

#include "platform/codec/amf3_reader.h"
#include "platform/codec/byte_writer.h"

namespace platform {
namespace {

// Whether the number survives as an AMF3 integer. Negative zero would lose its sign there, so it
// goes out as a double, as do fractions, infinities and not-a-number, which fails the comparisons.
bool fitsInteger(double number) {
    const bool negativeZero = number == 0 && std::signbit(number);
    return number >= -kAmf3IntegerLimit && number < kAmf3IntegerLimit &&
           number == std::trunc(number) && !negativeZero;
}

/// Writes everything in full. References are optional, and without them every reader agrees.
class Amf3Writer {
public:
    void write(const Value& value) {
        switch (value.kind()) {
            case Value::Kind::Absent:
                return mark(Amf3Marker::Undefined);
            // A handle has no form of its own in the output and is written as null, so decoding
            // does not bring it back.
            case Value::Kind::Null:
            case Value::Kind::Handle:
                return mark(Amf3Marker::Null);
            case Value::Kind::Flag:
                return mark(value.toFlag() ? Amf3Marker::True : Amf3Marker::False);
            case Value::Kind::Number:
                return writeNumber(value.toNumber());
            case Value::Kind::Text:
                mark(Amf3Marker::String);
                return writeSized(asBytes(value.text()));
            case Value::Kind::Bytes:
                mark(Amf3Marker::ByteArray);
                return writeSized(value.bytes());
            case Value::Kind::List:
                return writeList(value.list());
            case Value::Kind::Record:
                return writeRecord(value.record());
        }
    }

    Bytes finish() { return bytes_.finish(); }

private:
    void mark(Amf3Marker marker) { bytes_.u8(static_cast<std::uint8_t>(marker)); }

    // Writes 7 bits per byte, highest first, with a flag on all but the last byte. From 2^21 on
    // there are four bytes and the last holds 8 bits, which makes 29 in all. For 300, `leading` is
    // 300 >> 7 = 2, so the bytes are 2 with the flag, then 44.
    void writeU29(std::uint32_t number) {
        const int lastBits = number < 1U << 21 ? 7 : 8;
        const std::uint32_t leading = number >> lastBits;
        const int leadingBytes = lastBits == 8 ? 3 : (leading > kAmf3Low7) + (leading > 0);
        for (int index = leadingBytes - 1; index >= 0; --index) {
            bytes_.u8(leading >> (7 * index) | kAmf3More);
        }
        bytes_.u8(number & ((1U << lastBits) - 1));
    }

    void writeCount(std::size_t count) {
        // The low bit says that the content follows in place and is not a reference, so a count of
        // 5 is written as 11.
        writeU29(static_cast<std::uint32_t>(count) << 1 | kAmf3Inline);
    }

    void writeSized(ByteView content) {
        writeCount(content.size());
        bytes_.put(content);
    }

    void writeEmptyName() { writeSized({}); }

    void writeNumber(double number) {
        if (fitsInteger(number)) {
            mark(Amf3Marker::Integer);
            // Negative numbers are shifted up by twice the limit into the upper half of the
            // unsigned range: -1 becomes 2 * `kAmf3IntegerLimit` - 1.
            writeU29(
                static_cast<std::uint32_t>(number < 0 ? number + 2 * kAmf3IntegerLimit : number));
        } else {
            mark(Amf3Marker::Double);
            bytes_.f64(number);
        }
    }

    void writeList(const List& list) {
        mark(Amf3Marker::Array);
        writeCount(list.size());
        // An AMF3 array may have named entries before its numbered ones. The empty name closes
        // that part at once, and must come before the elements.
        writeEmptyName();
        for (const Value& element : list) {
            write(element);
        }
    }

    void writeRecord(const Record& record) {
        mark(Amf3Marker::Object);
        // Declares an object without fixed members, so each entry follows as a name and a value.
        // The empty name after it is the class name, for a plain object.
        writeU29(kAmf3Inline | kAmf3InlineTraits | kAmf3Dynamic);
        writeEmptyName();
        for (const auto& [key, value] : record) {
            // The empty name ends an object, so the format has no room for such an entry.
            if (!key.empty()) {
                writeSized(asBytes(key));
                write(value);
            }
        }
        writeEmptyName();
    }

    ByteWriter bytes_;
};

}  // namespace

Bytes encodeAmf3(const Value& value) {
    Amf3Writer writer;
    writer.write(value);
    return writer.finish();
}

std::optional<Value> decodeAmf3(ByteView bytes) {
    ByteReader reader(bytes);
    Value value = Amf3Reader(reader).read();
    // Failure shows only after the reading, so the value must not be used before this test.
    if (!reader.ok()) {
        return std::nullopt;
    }
    return std::make_optional(std::move(value));
}

}  // namespace platform
