#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace fuzz {

/// Unless it holds, ends the program in a way that makes libFuzzer keep the input.
inline void require(bool holds, std::string_view complaint = {}) {
    if (!holds) {
        std::cerr << complaint << '\n';
        std::abort();
    }
}

}  // namespace fuzz
