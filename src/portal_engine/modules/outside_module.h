#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/callback.h"
#include "platform/services/outside_client.h"

namespace portal_engine {

/// Where the module of an outside portal comes from. The module holds no code: it is a manifest by
/// which the portal names the client, linked into the host, that the game is to use.
struct OutsideModule {
    /// Calls back later, with whether that class's manifest came from one of the portal's hosts.
    void load(platform::Callback<bool> done) const;

    std::string_view className;
    std::string defaultAddress;
    /// The portal's hosts beside that of the default address. They are compared exactly.
    std::vector<std::string> hosts;
    /// The launch parameter that may name another address on those hosts; empty for none.
    std::string_view launchParameter;
};

/// Lets pages of those hosts talk to the client, unless the game is an installed application.
void grantAccess(platform::OutsideClient& client, const std::vector<std::string>& hosts);

}  // namespace portal_engine
