#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/core/value.h"

namespace platform {

/// Packed-object text, in which payloads and keys travel through the portal: the value in AMF3,
/// compressed with zlib, written in Base64.
std::string packObject(const Value& value);
std::optional<Value> unpackObject(std::string_view text);

/// The same without the Base64.
Bytes packObjectBytes(const Value& value);
std::optional<Value> unpackObjectBytes(ByteView bytes);

}  // namespace platform
