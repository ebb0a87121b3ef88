#pragma once

#include <string_view>

namespace platform {

/// Shows an address in the player's browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(std::string_view address, std::string_view window) = 0;
};

/// Whether `openLink` hands addresses on at all: false while the game is offline, or when the host
/// has no opener.
bool canOpenLinks();

/// Hands an http or https address to the host's opener. Any other address is not opened, nor one
/// that `TrustPolicy` keeps from carrying the player's session where it leads, and none is while
/// the game is offline; a line without its query then says so.
void openLink(std::string_view address, std::string_view window = "_blank");

}  // namespace platform
