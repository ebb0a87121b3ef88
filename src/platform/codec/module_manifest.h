#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace platform {

/// A loadable module holds no code. It is the JSON text {"class":"..."}, compressed with zlib, and
/// names a class that is linked into the program.
Bytes encodeModuleManifest(std::string_view className);

/// The class name; nothing when the bytes are no manifest.
std::optional<std::string> decodeModuleManifest(ByteView module);

}  // namespace platform
