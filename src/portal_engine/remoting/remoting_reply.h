#pragma once

#include <string>
#include <vector>

#include "platform/core/value.h"

namespace portal_engine {

/// A reply of the portal's services, read with care: whatever a server sends, it is a success only
/// when it says so.
struct RemotingReply {
    /// The code of a reply whose "error" is missing or no whole number. No service uses it.
    static constexpr int kUnreadable = -1;

    explicit RemotingReply(const platform::Value& reply);

    bool ok() const { return code == 0; }

    /// One of the gateway's codes, or `kUnreadable`.
    int code;
    platform::Value value;
    /// The names of the fields that failed the service's checks.
    std::vector<std::string> errorFields;
};

}  // namespace portal_engine
