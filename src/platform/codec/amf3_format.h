#pragma once

#include <cstdint>

namespace platform {

/// The first byte of an AMF3 value.
enum class Amf3Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

// Lengths and small integers take one to four bytes: seven bits in each of the first three, whose
// top bit says that another follows, and eight in the fourth.
inline constexpr std::uint32_t kAmf3More = 0x80;
inline constexpr std::uint32_t kAmf3Low7 = 0x7f;
/// Integers are signed in 29 bits.
inline constexpr std::int32_t kAmf3IntegerLimit = 1 << 28;

// The low bits of the number that opens a text or an object.
/// The content follows; without it the rest of the number refers to an earlier one.
inline constexpr std::uint32_t kAmf3Inline = 1;
inline constexpr std::uint32_t kAmf3InlineTraits = 2;
inline constexpr std::uint32_t kAmf3Externalizable = 4;
inline constexpr std::uint32_t kAmf3Dynamic = 8;

}  // namespace platform
