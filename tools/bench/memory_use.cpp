#include "bench/memory_use.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <malloc.h>
#include <unistd.h>

/// Null unless the address sanitizer has taken the place of the C library's allocator.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace bench {

std::int64_t heapInUse() {
    if (__sanitizer_get_current_allocated_bytes) {
        return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    }
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

std::int64_t residentBytes() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::int64_t peakResidentBytes() {
    constexpr std::int64_t kBytesPerKib = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stoll(line.substr(line.find(':') + 1)) * kBytesPerKib;
        }
    }
    throw std::runtime_error("the system does not tell the peak of physical memory");
}

void resetPeakResident() {
    // What the system takes for "begin the peak again".
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
