#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "platform/core/value.h"

namespace portal_engine {

/// One operation of a gateway that a module script calls by its name, with the script's
/// arguments. Each gateway keeps a table of them, which serves both its calls and the check of
/// the scripts.
template <class Gateway>
struct GatewayOperation {
    std::string_view name;
    void (*call)(Gateway& gateway, const platform::List& arguments);
};

/// The operation of that name in a gateway's table; null when there is none.
template <class Gateway, std::size_t Count>
const GatewayOperation<Gateway>* findOperation(const GatewayOperation<Gateway> (&table)[Count],
                                               std::string_view name) {
    const auto* found = std::ranges::find(table, name, &GatewayOperation<Gateway>::name);
    return found == std::end(table) ? nullptr : found;
}

}  // namespace portal_engine
