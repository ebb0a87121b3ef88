#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/address.h"

namespace platform {

struct Settings;

/// Where the game may send a request and where it may hand out the player's session: the one
/// judge of an address, asked by the web requests at every hop and by the link opener, so that no
/// caller can forget it. Hosts are compared as whole labels; what the settings trust is all that
/// counts, never what a downloaded document or a launch parameter says. Built once from the
/// settings; the run's is `trustPolicy()`.
class TrustPolicy {
public:
    explicit TrustPolicy(const Settings& settings);

    /// Whether a request may go to the address. With `ownHosts`, the hosts that the settings name
    /// for that request alone, such as an outside network's, only those count; otherwise the
    /// asset, API and catalogue hosts of the settings (and the debug ones) and the trusted domains.
    bool mayRequest(const Address& address, const std::vector<std::string>& ownHosts = {}) const;
    /// Whether a picture may be fetched from the address: a plain GET, with no cookie or
    /// credential, whose answer is only decoded as a picture. Any http or https host may serve one,
    /// as the portal names them; an address that carries the session, its hash or the client hash
    /// goes only where `mayRequest` lets it, and on https when the API host uses https.
    bool mayRequestPicture(const Address& address) const;
    /// Whether a request at `from` may follow a redirect to `to`: never from https down to http,
    /// and only where the request itself could have gone.
    bool mayRedirect(const Address& from, const Address& to,
                     const std::vector<std::string>& ownHosts = {}) const;
    /// The same for a picture: never down to http, and wherever `mayRequestPicture` allows.
    bool mayRedirectPicture(const Address& from, const Address& to) const;
    /// Whether the address may carry the player's session, its hash or the client hash to which the
    /// portal binds a sign-in: an http or https address on the API host or within a trusted domain,
    /// and an https one when the API host uses https.
    bool maySeeSession(std::string_view address) const;
    /// Whether the link may be opened: an http or https address, and one whose query, fragment or
    /// pairs after a "&" of its path carry the session, its hash or the client hash only where
    /// `maySeeSession`. Such a link on http under an https API host is not opened at all, as a
    /// gateway on http is not taken.
    bool mayOpenLink(std::string_view address) const;
    /// Whether `wanted`, from a launch parameter, may take the place of the configured gateway
    /// `usual`, which sees passwords and sessions: on `usual`'s host or within a trusted domain,
    /// and with https whenever `usual` has it.
    bool mayReplaceGateway(std::string_view wanted, std::string_view usual) const;
    /// Whether the address is an http or https one within the setting "trusted_domains", such as
    /// the address of a page that may exchange the session with the game.
    bool isTrustedAddress(std::string_view address) const;
    /// Whether a page at the address may be handed the player's session: one within
    /// "trusted_domains", and on https when the API host uses https.
    bool mayPageSeeSession(std::string_view address) const;

private:
    bool isTrustedHost(std::string_view host) const;
    bool seesSession(const Address& address) const;
    bool stepsDownFromTheApi(const Address& address) const;

    /// The hosts of the portal network's API, where the session belongs.
    std::vector<std::string> apiHosts_;
    /// Every host that the settings name as one of the portal network's or the publisher's own.
    std::vector<std::string> ownedHosts_;
    std::vector<std::string> trustedDomains_;
    /// The API takes the session over https only.
    bool apiUsesHttps_ = false;
};

/// The run's trust policy: built from the run's settings when first asked for, and built anew
/// only after they have changed.
const TrustPolicy& trustPolicy();

}  // namespace platform
