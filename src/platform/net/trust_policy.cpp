#include "platform/net/trust_policy.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/run.h"
#include "platform/core/strings.h"
#include "platform/settings/settings.h"

namespace platform {
namespace {

/// The keys under which a link carries the player's session, or the client hash to which the
/// portal binds a sign-in on its own pages: whoever reads that hash may ask for the player.
constexpr std::string_view kSessionKeys[] = {"session", "session_hash", "hash"};

/// The host of each origin that has one, in lower case.
std::vector<std::string> hostsOf(std::initializer_list<std::string_view> origins) {
    std::vector<std::string> hosts;
    for (const std::string_view origin : origins) {
        if (const auto address = parseAddress(origin)) {
            hosts.push_back(address->host);
        }
    }
    return hosts;
}

bool isOneOf(std::string_view host, const std::vector<std::string>& hosts) {
    return std::ranges::any_of(
        hosts, [&](const std::string& each) { return !each.empty() && toLower(each) == host; });
}

/// Whether a request or link that goes from `from` to `to` would leave https for plain http.
bool leavesHttps(const Address& from, const Address& to) {
    return from.scheme == "https" && to.scheme != "https";
}

/// Looks in the fragment too: the browser keeps it from the host, but not from the host's page,
/// and a link whose base holds a "#" carries its query there. So does the path from its first
/// "&", where a pair appended to a portal link without a query stands. Keys count in any case,
/// since some servers read them so.
bool carriesSession(const Address& address) {
    const std::size_t pathPairs = std::min(address.path.find('&'), address.path.size());
    const std::string pairs = address.path.substr(pathPairs) + '&' + address.query + '&' +
                              replaceAll(address.fragment, "?", "&");
    return std::ranges::any_of(split(pairs, '&'), [](const std::string& pair) {
        const std::string key = toLower(percentDecode(pair.substr(0, pair.find('='))));
        return std::ranges::count(kSessionKeys, key) > 0;
    });
}

/// The run's policy, and the revision of the settings that it was built from.
struct RunTrustPolicy {
    std::optional<TrustPolicy> policy;
    std::uint64_t settingsRevision = 0;
};

}  // namespace

TrustPolicy::TrustPolicy(const Settings& settings)
    : apiHosts_(hostsOf({settings.api_host, settings.debug_api_host})),
      ownedHosts_(hostsOf({settings.asset_host, settings.debug_asset_host, settings.catalogue_host,
                           settings.api_host, settings.debug_api_host})),
      trustedDomains_(settings.trusted_domains),
      apiUsesHttps_(parseAddress(settings.api_host).value_or(Address()).scheme == "https") {}

bool TrustPolicy::mayRequest(const Address& address,
                             const std::vector<std::string>& ownHosts) const {
    if (!ownHosts.empty()) {
        return isOneOf(address.host, ownHosts);
    }
    return isOneOf(address.host, ownedHosts_) || isTrustedHost(address.host);
}

bool TrustPolicy::mayRequestPicture(const Address& address) const {
    return !carriesSession(address) || (mayRequest(address) && !stepsDownFromTheApi(address));
}

bool TrustPolicy::mayRedirect(const Address& from, const Address& to,
                              const std::vector<std::string>& ownHosts) const {
    return !leavesHttps(from, to) && mayRequest(to, ownHosts);
}

bool TrustPolicy::mayRedirectPicture(const Address& from, const Address& to) const {
    return !leavesHttps(from, to) && mayRequestPicture(to);
}

bool TrustPolicy::maySeeSession(std::string_view address) const {
    const auto parsed = parseAddress(address);
    return parsed && seesSession(*parsed);
}

bool TrustPolicy::mayOpenLink(std::string_view address) const {
    const auto parsed = parseAddress(address);
    return parsed && (!carriesSession(*parsed) || seesSession(*parsed));
}

bool TrustPolicy::mayReplaceGateway(std::string_view wanted, std::string_view usual) const {
    const auto address = parseAddress(wanted);
    const auto configured = parseAddress(usual);
    if (!address || !configured) {
        return false;
    }
    return !leavesHttps(*configured, *address) &&
           (address->host == configured->host || isTrustedHost(address->host));
}

bool TrustPolicy::isTrustedAddress(std::string_view address) const {
    const auto parsed = parseAddress(address);
    return parsed && isTrustedHost(parsed->host);
}

bool TrustPolicy::mayPageSeeSession(std::string_view address) const {
    const auto parsed = parseAddress(address);
    return parsed && isTrustedHost(parsed->host) && !stepsDownFromTheApi(*parsed);
}

bool TrustPolicy::isTrustedHost(std::string_view host) const {
    return isHostWithin(host, trustedDomains_);
}

bool TrustPolicy::seesSession(const Address& address) const {
    return !stepsDownFromTheApi(address) &&
           (isOneOf(address.host, apiHosts_) || isTrustedHost(address.host));
}

/// Nothing else that sees the session may take it over plain http, where anyone on the way reads
/// it, when the API does not.
bool TrustPolicy::stepsDownFromTheApi(const Address& address) const {
    return apiUsesHttps_ && address.scheme != "https";
}

const TrustPolicy& trustPolicy() {
    RunTrustPolicy& run = perRun<RunTrustPolicy>();
    if (!run.policy || run.settingsRevision != settingsRevision()) {
        run.policy.emplace(settings());
        run.settingsRevision = settingsRevision();
    }
    return *run.policy;
}

}  // namespace platform
