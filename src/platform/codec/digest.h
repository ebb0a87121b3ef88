#pragma once

#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace platform {

/// Two lower-case hexadecimal digits for each byte.
std::string toHex(ByteView data);

std::string md5Hex(ByteView data);

/// The MD5 digest of a text with each of its UTF-16 units cut to the low 8 bits: the form in which
/// the portal's services sign.
std::string md5HexOfText(std::string_view text);

std::string sha256Hex(ByteView data);

}  // namespace platform
