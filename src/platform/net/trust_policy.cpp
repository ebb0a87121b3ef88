#include "platform/net/trust_policy.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/store/settings.h"

namespace platform {
namespace {

/// The query keys under which a link carries the player's session.
constexpr std::string_view kSessionKeys[] = {"session", "session_hash"};

std::string hostOf(std::string_view origin) {
    const auto address = parseAddress(origin);
    return address ? address->host : "";
}

bool isOneOf(std::string_view host, const std::vector<std::string>& hosts) {
    return std::ranges::any_of(
        hosts, [&](const std::string& each) { return !each.empty() && toLower(each) == host; });
}

/// The hosts of the portal network's API, where the session belongs.
std::vector<std::string> apiHosts() {
    return {hostOf(settings().api_host), hostOf(settings().debug_api_host)};
}

/// Every host that the settings name as one of the portal network's or the publisher's own.
std::vector<std::string> ownedHosts() {
    const Settings& configured = settings();
    return {hostOf(configured.asset_host), hostOf(configured.debug_asset_host),
            hostOf(configured.catalogue_host), hostOf(configured.api_host),
            hostOf(configured.debug_api_host)};
}

bool isTrustedHost(std::string_view host) {
    return isHostWithin(host, settings().trusted_domains);
}

/// Whether a request or link that goes from `from` to `to` would leave https for plain http.
bool leavesHttps(const Address& from, const Address& to) {
    return from.scheme == "https" && to.scheme != "https";
}

/// The API takes the session over https only; then nothing else that sees it may take it over
/// plain http, where anyone on the way reads it.
bool stepsDownFromTheApi(const Address& address) {
    const auto api = parseAddress(settings().api_host);
    return api && leavesHttps(*api, address);
}

bool seesSession(const Address& address) {
    return !stepsDownFromTheApi(address) &&
           (isOneOf(address.host, apiHosts()) || isTrustedHost(address.host));
}

/// Looks in the fragment too: the browser keeps it from the host, but not from the host's page,
/// and a link whose base holds a "#" carries its query there.
bool carriesSession(const Address& address) {
    const std::string pairs = address.query + '&' + replaceAll(address.fragment, "?", "&");
    return std::ranges::any_of(split(pairs, '&'), [](const std::string& pair) {
        const std::string key = percentDecode(pair.substr(0, pair.find('=')));
        return std::ranges::count(kSessionKeys, key) > 0;
    });
}

}  // namespace

bool TrustPolicy::mayRequest(const Address& address, const std::vector<std::string>& ownHosts) {
    if (!ownHosts.empty()) {
        return isOneOf(address.host, ownHosts);
    }
    return isOneOf(address.host, ownedHosts()) || isTrustedHost(address.host);
}

bool TrustPolicy::mayRequestPicture(const Address& address) {
    return !carriesSession(address) || mayRequest(address);
}

bool TrustPolicy::mayRedirect(const Address& from, const Address& to,
                              const std::vector<std::string>& ownHosts) {
    return !leavesHttps(from, to) && mayRequest(to, ownHosts);
}

bool TrustPolicy::mayRedirectPicture(const Address& from, const Address& to) {
    return !leavesHttps(from, to) && mayRequestPicture(to);
}

bool TrustPolicy::maySeeSession(std::string_view address) {
    const auto parsed = parseAddress(address);
    return parsed && seesSession(*parsed);
}

bool TrustPolicy::mayOpenLink(std::string_view address) {
    const auto parsed = parseAddress(address);
    return parsed && (!carriesSession(*parsed) || seesSession(*parsed));
}

bool TrustPolicy::mayReplaceGateway(std::string_view wanted, std::string_view usual) {
    const auto address = parseAddress(wanted);
    const auto configured = parseAddress(usual);
    if (!address || !configured) {
        return false;
    }
    return !leavesHttps(*configured, *address) &&
           (address->host == configured->host || isTrustedHost(address->host));
}

bool TrustPolicy::isTrustedAddress(std::string_view address) {
    const auto parsed = parseAddress(address);
    return parsed && isTrustedHost(parsed->host);
}

bool TrustPolicy::mayPageSeeSession(std::string_view address) {
    const auto parsed = parseAddress(address);
    return parsed && isTrustedHost(parsed->host) && !stepsDownFromTheApi(*parsed);
}

}  // namespace platform
