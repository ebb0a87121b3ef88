#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace platform {

/// The client of an outside portal or advertising network. Clients are linked into a host, never
/// downloaded. Each operation that answers a flag says whether the request could be made.
class OutsideClient : public Object {
public:
    /// Names the hosts whose pages may talk to the client. Never called in an installed
    /// application.
    virtual void allowHosts(const std::vector<std::string>& hosts) = 0;
};

}  // namespace platform
