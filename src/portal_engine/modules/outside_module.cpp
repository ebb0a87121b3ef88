#include "portal_engine/modules/outside_module.h"

#include <algorithm>

#include "platform/codec/module_manifest.h"
#include "platform/core/device.h"
#include "platform/core/strings.h"
#include "platform/net/address.h"
#include "platform/net/http.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

using namespace platform;

namespace {

bool isOnPortalHost(const OutsideModule& module, std::string_view text) {
    const auto address = parseAddress(text);
    if (!address) {
        return false;
    }
    const auto home = parseAddress(module.defaultAddress);
    const auto isIt = [&](const std::string& host) { return toLower(host) == address->host; };
    return (home && isIt(home->host)) || std::ranges::any_of(module.hosts, isIt);
}

}  // namespace

void OutsideModule::load(Callback<bool> done) const {
    const std::string& named = EngineGlobal::launch_vars()[launchParameter].text();
    const bool usesNamed = !launchParameter.empty() && isOnPortalHost(*this, named);
    const auto judge = [module = *this, done](const HttpResponse& response) {
        // A redirect may have led off the portal's hosts.
        done(response.ok() && isOnPortalHost(module, response.url) &&
             decodeModuleManifest(response.body) == module.className);
    };
    http().fetch({.url = usesNamed ? named : defaultAddress}, {done.owner(), judge});
}

void grantAccess(OutsideClient& client, const std::vector<std::string>& hosts) {
    if (!device().isApplicationSandbox()) {
        client.allowHosts(hosts);
    }
}

}  // namespace portal_engine
