/*
 * Builds the share page's address from the setting, the service code, the shared address and the
 * options, percent-encoding each part, and hands it to `openLink`.
 */
#include "platform/services/share_client.h"

#include "platform/codec/address.h"
#include "platform/core/strings.h"
#include "platform/services/link_opener.h"
#include "platform/settings/settings.h"

namespace platform {

void WebShareClient::share(std::string_view address, std::string_view service,
                           const Record& options) {
    std::string page = settings().share_url;
    page += contains(page, "?") ? "&" : "?";
    page += "service=" + percentEncode(service) + "&url=" + percentEncode(address);
    for (const auto& [name, value] : options) {
        page += "&" + percentEncode(name) + "=" + percentEncode(value.toText());
    }
    openLink(page);
}

}  // namespace platform
