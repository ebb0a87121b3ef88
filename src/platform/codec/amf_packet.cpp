/*
 * Packs calls or answers into a remoting packet and unpacks them. Writing puts an AMF0 marker
 * before each AMF3 value; reading goes through `BodyReader`, which takes AMF0 values itself and
 * hands the rest to an `Amf3Reader` on the same bytes. A new `BodyReader` serves each header and
 * message, so AMF3 references stay within one body. The `ByteReader` is shared by the whole
 * packet: headers and messages draw on one memory budget, and a failure in any of them discards
 * all messages.
 */
#include "platform/codec/amf_packet.h"

#include "platform/codec/amf3.h"
#include "platform/codec/amf3_reader.h"
#include "platform/codec/byte_writer.h"
#include "platform/codec/limits.h"

namespace platform {
namespace {

constexpr std::uint16_t kVersion = 3;

/// A packet's values begin in AMF0, whatever its version, and switch to AMF3 one by one.
enum class Amf0Marker : std::uint8_t {
    // The numbers are those on the wire and have gaps. A marker that is not listed, such as 4 or
    // 7, makes the reader fail.
    Number = 0,
    Flag = 1,
    String = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    NamedArray = 8,
    ObjectEnd = 9,
    Array = 10,
    Date = 11,
    LongString = 12,
    TypedObject = 16,
    SwitchToAmf3 = 17,
};

void writeName(ByteWriter& bytes, std::string_view name) {
    bytes.u16(name.size());
    bytes.put(asBytes(name));
}

void writeSwitched(ByteWriter& bytes, const Value& value) {
    bytes.u8(static_cast<std::uint8_t>(Amf0Marker::SwitchToAmf3));
    bytes.put(encodeAmf3(value));
}

/// Gateways expect the list of a call's arguments itself in AMF0.
Bytes encodeBody(const Value& body) {
    ByteWriter bytes;
    // A list of two arguments becomes the marker 10, the count 2 in four bytes, and then twice the
    // marker 17 with an AMF3 value.
    if (body.isList()) {
        bytes.u8(static_cast<std::uint8_t>(Amf0Marker::Array));
        bytes.u32(body.list().size());
        for (const Value& argument : body.list()) {
            writeSwitched(bytes, argument);
        }
    } else {
        writeSwitched(bytes, body);
    }
    return bytes.finish();
}

std::string_view readName(ByteReader& bytes) {
    return asText(bytes.take(bytes.u16()));
}

/// Reads the value of one header or message.
class BodyReader {
public:
    // Both readers advance through the same bytes, so either goes on where the other stopped. The
    // AMF3 tables live as long as this object, and one argument can refer to the text of an
    // earlier one.
    explicit BodyReader(ByteReader& bytes) : bytes_(bytes), amf3_(bytes) {}

    Value read() {
        bytes_.u32();  // The length, which a sender may leave open.
        return readValue(0);
    }

private:
    Value readValue(int depth) {
        if (depth > kMaxNesting || !bytes_.spend(sizeof(Value))) {
            bytes_.fail();
            return {};
        }
        switch (static_cast<Amf0Marker>(bytes_.u8())) {
            case Amf0Marker::SwitchToAmf3:
                // The depth is passed on, so lists and records in both encodings count towards one
                // limit.
                return amf3_.read(depth);
            case Amf0Marker::Number:
                return bytes_.f64();
            case Amf0Marker::Flag:
                return bytes_.u8() != 0;
            // Texts are not booked: no reference can repeat them in AMF0 as read here, so together
            // they cannot exceed the packet, whose size `decodeAmfPacket` limits.
            case Amf0Marker::String:
                return readName(bytes_);
            case Amf0Marker::LongString:
                return asText(bytes_.take(bytes_.u32()));
            case Amf0Marker::Null:
                return nullptr;
            case Amf0Marker::Undefined:
                return {};
            case Amf0Marker::Date:
                return readDate();
            case Amf0Marker::Array:
                return readList(depth + 1);
            case Amf0Marker::Object:
                return readRecord(depth + 1);
            case Amf0Marker::NamedArray:
                bytes_.u32();  // A count that senders often get wrong.
                return readRecord(depth + 1);
            case Amf0Marker::TypedObject:
                readName(bytes_);
                return readRecord(depth + 1);
            default:
                bytes_.fail();
                return {};
        }
    }

    double readDate() {
        const double milliseconds = bytes_.f64();
        bytes_.u16();  // The time zone, always 0.
        return milliseconds;
    }

    List readList(int depth) {
        const std::uint32_t count = bytes_.u32();
        List list;
        // The count alone could ask for billions of elements; `ok` ends the loop once the bytes
        // run out.
        while (list.size() < count && bytes_.ok()) {
            list.push_back(readValue(depth));
        }
        return list;
    }

    Record readRecord(int depth) {
        Record record;
        // A record ends with an empty name and the end marker, the bytes 0, 0 and 9. A failure
        // also gives an empty name, so the loop cannot hang.
        for (auto name = readName(bytes_); !name.empty(); name = readName(bytes_)) {
            setDecodedEntry(bytes_, record, name, readValue(depth));
        }
        if (static_cast<Amf0Marker>(bytes_.u8()) != Amf0Marker::ObjectEnd) {
            bytes_.fail();
        }
        return record;
    }

    ByteReader& bytes_;
    Amf3Reader amf3_;
};

void skipHeaders(ByteReader& bytes) {
    for (int count = bytes.u16(); count > 0 && bytes.ok(); --count) {
        readName(bytes);
        bytes.u8();  // Whether it must be understood.
        // The value is decoded only to find where it ends, since the length before it is not
        // relied on.
        BodyReader(bytes).read();
    }
}

}  // namespace

Bytes encodeAmfPacket(const std::vector<AmfMessage>& messages) {
    ByteWriter bytes;
    bytes.u16(kVersion);
    bytes.u16(0);
    bytes.u16(messages.size());
    for (const AmfMessage& message : messages) {
        // Encoded apart from the packet, because its length has to be written before it.
        const Bytes body = encodeBody(message.body);
        writeName(bytes, message.target);
        writeName(bytes, message.response);
        bytes.u32(body.size());
        bytes.put(body);
    }
    return bytes.finish();
}

std::optional<std::vector<AmfMessage>> decodeAmfPacket(ByteView packet) {
    ByteReader bytes(packet);
    // An empty packet reads as version 0 and passes here; the failure it leaves behind is caught
    // by the last test of `ok`.
    if (packet.size() > kMaxDecodedBytes || bytes.u16() > kVersion) {
        return std::nullopt;
    }
    skipHeaders(bytes);
    std::vector<AmfMessage> messages;
    for (int count = bytes.u16(); count > 0 && bytes.ok(); --count) {
        // Initializers in braces are evaluated from left to right, which is the order of the
        // fields in the packet.
        messages.push_back({.target = std::string(readName(bytes)),
                            .response = std::string(readName(bytes)),
                            .body = BodyReader(bytes).read()});
    }
    return bytes.ok() ? std::optional(std::move(messages)) : std::nullopt;
}

}  // namespace platform
