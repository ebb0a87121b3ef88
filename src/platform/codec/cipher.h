#pragma once

#include <cstddef>
#include <optional>

#include "platform/core/bytes.h"

namespace platform {

inline constexpr std::size_t kCipherKeyBytes = 32;

/// Bytes that nobody can predict, from the system's generator. The run's seed plays no part.
Bytes secureRandomBytes(std::size_t count);

/// AES-256-GCM: a fresh nonce, the cipher text and the tag. The key has `kCipherKeyBytes` bytes.
Bytes encrypt(ByteView key, ByteView plain);

/// Nothing when the message was made with another key or has been changed.
std::optional<Bytes> decrypt(ByteView key, ByteView message);

}  // namespace platform
