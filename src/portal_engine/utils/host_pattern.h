#pragma once

#include <string_view>

namespace portal_engine {

/// Whether the host has as many labels as the pattern, each equal to the pattern's or met by "*".
bool matchesHostPattern(std::string_view pattern, std::string_view host);

}  // namespace portal_engine
