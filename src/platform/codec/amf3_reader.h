#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/codec/amf3_format.h"
#include "platform/codec/byte_reader.h"
#include "platform/core/value.h"

namespace platform {

/// Reads the AMF3 values of one message, which may refer to one another's texts and objects.
/// A bad value makes the `ByteReader` fail.
///
/// An object that is referred to is read a second time from its bytes. Nothing has to be kept for
/// that, and the copy counts against the limits of depth and memory like any other value.
class Amf3Reader {
public:
    explicit Amf3Reader(ByteReader& bytes) : bytes_(bytes) {}

    /// `depth` is the number of lists and records around the value.
    Value read(int depth = 0);

private:
    struct Traits {
        std::vector<std::string_view> names;
        bool dynamic = false;
    };

    std::uint32_t readU29();
    std::string_view readString();
    Value copyText(std::string_view text);

    Value readReferable(Amf3Marker marker, ByteView start, int depth);
    Value readAgain(std::uint32_t index, int depth);
    Value readContent(Amf3Marker marker, std::uint32_t header, int depth);
    Value readArray(std::uint32_t count, int depth);
    Value readObject(std::uint32_t header, int depth);
    Traits readTraits(std::uint32_t header);
    void readNamedValues(Record& record, int depth);
    Value readVector(Amf3Marker marker, std::uint32_t count, int depth);
    Value readDictionary(std::uint32_t count, int depth);

    ByteReader& bytes_;
    std::vector<std::string_view> strings_;
    std::vector<Traits> traits_;
    /// Where each object begins; empty while it is still being read.
    std::vector<ByteView> objects_;
    /// The three tables do not grow during a second reading.
    bool rereading_ = false;
};

/// Sets an entry of a record that is being decoded, within the limits of `bytes`.
void setDecodedEntry(ByteReader& bytes, Record& record, std::string_view key, Value value);

}  // namespace platform
