#pragma once

#include <cstdint>

namespace platform {

/// A seeded generator that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    Random() = default;
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next();
    /// The whole part of `next()` times `count`.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t state_ = 0;
};

/// The run's generator, which the host seeds.
Random& chance();

}  // namespace platform
