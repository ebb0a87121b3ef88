#pragma once

#include <cstddef>

namespace platform {

// What every decoder accepts at most, so that no input can exhaust the stack, memory or patience.

/// Bytes of one document, and of all that it unfolds to.
inline constexpr std::size_t kMaxDecodedBytes = 16 << 20;
/// Lists, records or elements inside one another.
inline constexpr int kMaxNesting = 64;
/// Entries of one record, which are found by walking through them.
inline constexpr std::size_t kMaxRecordEntries = 1024;

}  // namespace platform
