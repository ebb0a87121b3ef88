#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/address.h"

namespace platform {

/// Where the game may send a request and where it may hand out the player's session: the one
/// judge of an address, asked by the web requests at every hop and by the link opener, so that no
/// caller can forget it. Hosts are compared as whole labels; what the settings trust is all that
/// counts, never what a downloaded document or a launch parameter says.
class TrustPolicy {
public:
    /// Whether a request may go to the address. With `ownHosts`, the hosts that the settings name
    /// for that request alone, such as an outside network's, only those count; otherwise the
    /// asset, API and catalogue hosts of the settings (and the debug ones) and the trusted domains.
    static bool mayRequest(const Address& address, const std::vector<std::string>& ownHosts = {});
    /// Whether a picture may be fetched from the address: a plain GET, with no cookie or
    /// credential, whose answer is only decoded as a picture. Any http or https host may serve one,
    /// as the portal names them; an address that carries the session or its hash goes only where
    /// `mayRequest` lets it.
    static bool mayRequestPicture(const Address& address);
    /// Whether a request at `from` may follow a redirect to `to`: never from https down to http,
    /// and only where the request itself could have gone.
    static bool mayRedirect(const Address& from, const Address& to,
                            const std::vector<std::string>& ownHosts = {});
    /// The same for a picture: never down to http, and wherever `mayRequestPicture` allows.
    static bool mayRedirectPicture(const Address& from, const Address& to);
    /// Whether the address may carry the player's session or its hash: an http or https address on
    /// the API host or within a trusted domain, and an https one when the API host uses https.
    static bool maySeeSession(std::string_view address);
    /// Whether the link may be opened: an http or https address, and one whose query or fragment
    /// carries the session or its hash only where `maySeeSession`. Such a link on http under an
    /// https API host is not opened at all, as a gateway on http is not taken.
    static bool mayOpenLink(std::string_view address);
    /// Whether `wanted`, from a launch parameter, may take the place of the configured gateway
    /// `usual`, which sees passwords and sessions: on `usual`'s host or within a trusted domain,
    /// and with https whenever `usual` has it.
    static bool mayReplaceGateway(std::string_view wanted, std::string_view usual);
    /// Whether the address is an http or https one within the setting "trusted_domains", such as
    /// the address of a page that may exchange the session with the game.
    static bool isTrustedAddress(std::string_view address);
    /// Whether a page at the address may be handed the player's session: one within
    /// "trusted_domains", and on https when the API host uses https.
    static bool mayPageSeeSession(std::string_view address);
};

}  // namespace platform
