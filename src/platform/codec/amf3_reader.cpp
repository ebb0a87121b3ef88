/*
 * Decodes AMF3 into `Value` trees from a shared `ByteReader`. `read` handles the plain markers and
 * passes the rest to `readReferable`, which gives a new object its place in a table and lets
 * `readContent` read it, back through `read` for nested values. Texts, traits and objects are
 * numbered in the order they are met, so skipping or adding one entry would shift every later
 * reference. No method reports an error itself: the `ByteReader` fails, and the caller asks `ok`
 * at the end.
 */
#include "platform/codec/amf3_reader.h"

#include <string>
#include <utility>

#include "platform/codec/limits.h"

namespace platform {
namespace {

// Two flag bits lie below the index of earlier traits: header 9, binary 1001, has inline content
// but no inline traits, and means index 2.
constexpr int kTraitsIndexShift = 2;
// Inline traits have four flag bits below their count: header 43, binary 101011, is dynamic with
// two names.
constexpr int kNameCountShift = 4;

}  // namespace

void setDecodedEntry(ByteReader& bytes, Record& record, std::string_view key, Value value) {
    if (bytes.spend(sizeof(Record::Entry) + key.size())) {
        record.set(key, std::move(value));
    }
    if (record.size() > kMaxRecordEntries) {
        bytes.fail();
    }
}

Value Amf3Reader::read(int depth) {
    // Taken before the marker, because a second reading goes through `read` again and needs the
    // marker.
    const ByteView start = bytes_.rest();
    // Booked before the value is read, so that even one-byte values count against the memory
    // limit.
    if (depth > kMaxNesting || !bytes_.spend(sizeof(Value))) {
        bytes_.fail();
        return {};
    }
    switch (const auto marker = static_cast<Amf3Marker>(bytes_.u8())) {
        case Amf3Marker::Undefined:
            return {};
        case Amf3Marker::Null:
            return nullptr;
        case Amf3Marker::False:
            return false;
        case Amf3Marker::True:
            return true;
        case Amf3Marker::Integer: {
            const auto number = static_cast<std::int32_t>(readU29());
            // The upper half of the 29-bit range is negative: 0x1fffffff less 2^29 is -1.
            return number < kAmf3IntegerLimit ? number : number - 2 * kAmf3IntegerLimit;
        }
        case Amf3Marker::Double:
            return bytes_.f64();
        case Amf3Marker::String:
            return copyText(readString());
        default:
            return readReferable(marker, start, depth);
    }
}

// The bytes 0x81 0x00 give 1 << 7 | 0, which is 128. After a failure the bytes read as zero, which
// ends the loop.
std::uint32_t Amf3Reader::readU29() {
    std::uint32_t number = 0;
    for (int count = 0; count < 3; ++count) {
        const std::uint32_t byte = bytes_.u8();
        number = number << 7 | (byte & kAmf3Low7);
        if (!(byte & kAmf3More)) {
            return number;
        }
    }
    return number << 8 | bytes_.u8();
}

std::string_view Amf3Reader::readString() {
    const std::uint32_t header = readU29();
    const std::uint32_t number = header >> 1;
    if (header & kAmf3Inline) {
        const std::string_view text = asText(bytes_.take(number));
        // An empty text never takes a number in AMF3. In a second reading the texts already have
        // theirs.
        if (!text.empty() && !rereading_) {
            strings_.push_back(text);
        }
        return text;
    }
    // After a failure the header is 0 and looks like a reference to the first text. Without the
    // test of `ok`, a loop that waits for an empty name would never end.
    if (!bytes_.ok() || number >= strings_.size()) {
        bytes_.fail();
        return {};
    }
    return strings_[number];
}

Value Amf3Reader::copyText(std::string_view text) {
    // Booked for a reference too, since a few bytes can ask for a long text many times.
    return bytes_.spend(text.size()) ? Value(text) : Value();
}

Value Amf3Reader::readReferable(Amf3Marker marker, ByteView start, int depth) {
    const std::uint32_t header = readU29();
    if (marker > Amf3Marker::Dictionary) {
        bytes_.fail();
        return {};
    }
    if (!(header & kAmf3Inline)) {
        return readAgain(header >> 1, depth);
    }
    if (rereading_) {
        return readContent(marker, header, depth + 1);
    }
    // The place is taken before the content is read, so an outer object gets a lower number than
    // those inside it: a list is 0, its first record 1. The empty view marks it as unfinished. An
    // index is kept because nested objects may move the vector's elements.
    const std::size_t index = objects_.size();
    objects_.emplace_back();
    Value value = readContent(marker, header, depth + 1);
    objects_[index] = start;
    return value;
}

Value Amf3Reader::readAgain(std::uint32_t index, int depth) {
    // An object that is still being read would contain itself.
    if (index >= objects_.size() || objects_[index].empty()) {
        bytes_.fail();
        return {};
    }
    const ByteView next = bytes_.rest();
    // The former state is kept because a second reading can meet further references; returning
    // from an inner one must not let the outer one add to the tables.
    const bool wasRereading = std::exchange(rereading_, true);
    bytes_.moveTo(objects_[index]);
    Value value = read(depth);
    // `moveTo` does nothing after a failure, so an error in the second reading is not undone here.
    bytes_.moveTo(next);
    rereading_ = wasRereading;
    return value;
}

Value Amf3Reader::readContent(Amf3Marker marker, std::uint32_t header, int depth) {
    const std::uint32_t count = header >> 1;
    switch (marker) {
        case Amf3Marker::XmlDocument:
        case Amf3Marker::Xml:
            return copyText(asText(bytes_.take(count)));
        case Amf3Marker::Date:
            return bytes_.f64();
        case Amf3Marker::Array:
            return readArray(count, depth);
        case Amf3Marker::Object:
            return readObject(header, depth);
        case Amf3Marker::ByteArray: {
            const ByteView content = bytes_.take(count);
            // When `take` has failed, `spend` is false as well, and no copy is made.
            return bytes_.spend(count) ? Bytes(content.begin(), content.end()) : Bytes();
        }
        case Amf3Marker::Dictionary:
            return readDictionary(count, depth);
        default:
            return readVector(marker, count, depth);
    }
}

Value Amf3Reader::readArray(std::uint32_t count, int depth) {
    Record named;
    // Named entries come before the numbered ones and end with an empty name. If there are any,
    // the numbered elements join them under "0", "1" and so on.
    readNamedValues(named, depth);
    List elements;
    for (std::uint32_t index = 0; index < count && bytes_.ok(); ++index) {
        if (named.empty()) {
            elements.push_back(read(depth));
        } else {
            setDecodedEntry(bytes_, named, std::to_string(index), read(depth));
        }
    }
    return named.empty() ? Value(std::move(elements)) : Value(std::move(named));
}

Value Amf3Reader::readObject(std::uint32_t header, int depth) {
    // A copy, not a reference into `traits_`, which can grow while the fields are read.
    const Traits traits = readTraits(header);
    Record record;
    for (const std::string_view name : traits.names) {
        setDecodedEntry(bytes_, record, name, read(depth));
    }
    if (traits.dynamic) {
        readNamedValues(record, depth);
    }
    return record;
}

Amf3Reader::Traits Amf3Reader::readTraits(std::uint32_t header) {
    if (!(header & kAmf3InlineTraits)) {
        const std::uint32_t index = header >> kTraitsIndexShift;
        if (index < traits_.size()) {
            return traits_[index];
        }
        bytes_.fail();
        return {};
    }
    const std::uint32_t nameCount = header >> kNameCountShift;
    // The length of a private encoding is not known here, so reading cannot go on behind it.
    if ((header & kAmf3Externalizable) || nameCount > kMaxRecordEntries) {
        bytes_.fail();
        return {};
    }
    // It must be read even so, as a new name takes a number in the table of texts.
    readString();  // The name of the class, for which a record has no place.
    Traits traits{.dynamic = (header & kAmf3Dynamic) != 0};
    while (traits.names.size() < nameCount && bytes_.ok()) {
        traits.names.push_back(readString());
    }
    if (!rereading_) {
        traits_.push_back(traits);
    }
    return traits;
}

void Amf3Reader::readNamedValues(Record& record, int depth) {
    for (auto name = readString(); !name.empty(); name = readString()) {
        setDecodedEntry(bytes_, record, name, read(depth));
    }
}

Value Amf3Reader::readVector(Amf3Marker marker, std::uint32_t count, int depth) {
    bytes_.u8();  // Whether its length is fixed.
    if (marker == Amf3Marker::ObjectVector) {
        readString();  // The class of its elements.
    }
    List elements;
    // Each element is booked before it is read, so a huge count in a short message ends at the
    // first failure.
    while (elements.size() < count && bytes_.spend(sizeof(Value))) {
        if (marker == Amf3Marker::IntVector) {
            elements.emplace_back(static_cast<std::int32_t>(bytes_.u32()));
        } else if (marker == Amf3Marker::UintVector) {
            elements.emplace_back(bytes_.u32());
        } else if (marker == Amf3Marker::DoubleVector) {
            elements.emplace_back(bytes_.f64());
        } else {
            elements.push_back(read(depth));
        }
    }
    return elements;
}

Value Amf3Reader::readDictionary(std::uint32_t count, int depth) {
    bytes_.u8();  // Whether its keys are weak.
    Record record;
    for (std::uint32_t index = 0; index < count && bytes_.ok(); ++index) {
        // The key has a statement of its own because the order in which a call's arguments are
        // evaluated is not fixed.
        const std::string key = read(depth).toText();
        setDecodedEntry(bytes_, record, key, read(depth));
    }
    return record;
}

}  // namespace platform
