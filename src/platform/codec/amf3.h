#pragma once

#include <optional>

#include "platform/core/bytes.h"
#include "platform/core/value.h"

namespace platform {

/// One value in the AMF3 object encoding. A record is an anonymous object; a handle becomes null.
Bytes encodeAmf3(const Value& value);

/// The value at the start of the bytes. Nothing when it is cut short, contains itself, is an
/// object with a private encoding, or is beyond the limits of `codec/limits.h`.
///
/// Kinds that `Value` lacks read as their nearest: an object of any class, a dictionary and an
/// array with named entries as a record, a vector as a list, a date as its milliseconds, XML as
/// text.
std::optional<Value> decodeAmf3(ByteView bytes);

}  // namespace platform
