/*
 * Compares a pattern with a host, label by label.
 */
#include "portal_engine/utils/host_pattern.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace portal_engine {

bool matchesHostPattern(std::string_view pattern, std::string_view host) {
    // Ranges of different length are unequal, so "*.a.com" meets "x.a.com" but neither "a.com" nor
    // "x.y.a.com".
    return std::ranges::equal(platform::split(pattern, '.'), platform::split(host, '.'),
                              [](const std::string& wanted, const std::string& label) {
                                  return wanted == "*" || wanted == label;
                              });
}

}  // namespace portal_engine
