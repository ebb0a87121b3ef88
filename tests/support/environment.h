#pragma once

#include <cstdlib>

#include "platform/core/numbers.h"

namespace support {

/// The whole number in that environment variable, by which a test is asked for a longer run.
inline int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? platform::toInt32(platform::parseNumber(text)) : fallback;
}

}  // namespace support
