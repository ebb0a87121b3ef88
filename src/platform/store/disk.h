#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/bytes.h"

namespace platform {

inline constexpr std::size_t kMaxFileBytes = 64 << 20;

/// Nothing when there is no such regular file, it cannot be read, or it is larger than `maxBytes`.
std::optional<Bytes> readFile(const std::filesystem::path& path,
                              std::size_t maxBytes = kMaxFileBytes);

enum class FileAccess { Usual, OwnerOnly };

/// Makes the folder if need be and writes through a temporary file, so that whatever happens the
/// path holds its old content or all of the new. Gives the error, if there was one.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& path,
                                                  ByteView content,
                                                  FileAccess access = FileAccess::Usual);

}  // namespace platform
