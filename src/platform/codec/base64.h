#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace platform {

/// Padded, on one line (RFC 4648).
std::string encodeBase64(ByteView data);

/// White space is skipped; any other stray character, or wrong padding, gives nothing.
std::optional<Bytes> decodeBase64(std::string_view text);

}  // namespace platform
