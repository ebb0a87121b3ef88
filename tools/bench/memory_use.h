#pragma once

#include <cstdint>

namespace bench {

/// The bytes that the process has allocated and not yet freed, those of its libraries included.
/// Unless its thread cache is turned off, the C library counts some freed blocks too.
std::int64_t heapInUse();

/// The bytes of the process that are in physical memory.
std::int64_t residentBytes();

}  // namespace bench
