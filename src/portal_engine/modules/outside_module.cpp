/*
 * Loads the manifest by which an outside portal's module is confirmed, and opens the client to the
 * portal's hosts. The address comes from the launch parameter when it lies on one of those hosts,
 * and otherwise from the default. The answer is true only for a successful response whose decoded
 * manifest equals the class name.
 */
#include "portal_engine/modules/outside_module.h"

#include <algorithm>

#include "platform/codec/address.h"
#include "platform/codec/module_manifest.h"
#include "platform/core/device.h"
#include "platform/core/strings.h"
#include "platform/net/http.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

using namespace platform;

namespace {

/// The portal's hosts: that of the default address and the others that the settings name.
std::vector<std::string> portalHosts(const OutsideModule& module) {
    std::vector<std::string> hosts = module.hosts;
    if (const auto home = parseAddress(module.defaultAddress)) {
        hosts.push_back(home->host);
    }
    return hosts;
}

bool isOnPortalHost(const OutsideModule& module, std::string_view text) {
    const auto address = parseAddress(text);
    return address && std::ranges::any_of(portalHosts(module), [&](const std::string& host) {
               // Only the listed host is lowered here, so a match relies on `parseAddress` giving
               // its host in lower case.
               return toLower(host) == address->host;
           });
}

}  // namespace

void OutsideModule::load(Callback<bool> done) const {
    const std::string& named = EngineGlobal::launch_vars()[launchParameter].text();
    const bool usesNamed = !launchParameter.empty() && isOnPortalHost(*this, named);
    // Copies the view and the callback, so this object need not outlive the request; the
    // characters behind the view must.
    const auto judge = [className = className, done](const HttpResponse& response) {
        done(response.ok() && decodeModuleManifest(response.body) == className);
    };
    http().fetch({.url = usesNamed ? named : defaultAddress, .ownHosts = portalHosts(*this)},
                 {done.owner(), judge});
}

void grantAccess(OutsideClient& client, const std::vector<std::string>& hosts) {
    if (!device().isApplicationSandbox()) {
        client.allowHosts(hosts);
    }
}

}  // namespace portal_engine
