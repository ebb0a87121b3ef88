#pragma once

#include <cstdint>

namespace bench {

/// The bytes that the process has allocated and not yet freed, those of its libraries included.
/// Unless its thread cache is turned off, the C library counts some freed blocks too.
std::int64_t heapInUse();

/// The bytes of the process that are in physical memory.
std::int64_t residentBytes();

/// The most bytes of the process that have been in physical memory at once, since its start or
/// since `resetPeakResident`.
std::int64_t peakResidentBytes();
/// Lets the peak begin again from what is in physical memory now.
void resetPeakResident();

}  // namespace bench
