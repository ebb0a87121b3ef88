#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"

namespace fuzz {

/// How the inputs of a target are changed: by libFuzzer alone, or for the most part by `swapWord`
/// and only into well-formed documents.
enum class Mutation { Bytes, Words };

/// One reader of outside data. Whatever it is fed, it must neither crash, hang nor hoard memory.
struct Target {
    std::string_view name;
    /// Also aborts when something that was accepted does not survive being written and read again.
    void (*feed)(platform::ByteView input);
    /// Good inputs for the fuzzer to start from.
    std::vector<platform::Bytes> (*seeds)();
    Mutation mutation = Mutation::Bytes;
};

std::span<const Target> targets();

}  // namespace fuzz
