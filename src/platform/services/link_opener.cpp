#include "platform/services/link_opener.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/codec/address.h"
#include "platform/core/log.h"
#include "platform/net/trust_policy.h"
#include "platform/services/services.h"
#include "platform/settings/settings.h"

namespace platform {
namespace {

/// The query may hold a login session, a pair in the path the client hash, and control
/// characters could forge further lines.
std::string fitForReport(std::string_view address) {
    std::string shown(address.substr(0, address.find_first_of("?#&")));
    std::ranges::replace_if(
        shown, [](unsigned char character) { return std::iscntrl(character) != 0; }, ' ');
    return shown;
}

}  // namespace

bool canOpenLinks() {
    return service<LinkOpener>() && !settings().offline();
}

void openLink(std::string_view address, std::string_view window) {
    if (canOpenLinks() && trustPolicy().mayOpenLink(address)) {
        service<LinkOpener>()->open(address, window);
    } else {
        report(
            "link not opened (offline, not a web address, or its session or sign-in hash would "
            "leave the trusted hosts): " +
            fitForReport(address));
    }
}

}  // namespace platform
