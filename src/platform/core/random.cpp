#include "platform/core/random.h"

#include "platform/core/run.h"

namespace platform {

double Random::next() {
    // SplitMix64; the top 53 bits fill a double's fraction.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

Random& chance() {
    return perRun<Random>();
}

}  // namespace platform
