/*
 * Hands a link to the host's sharing client, replacing the caller's options for the services that
 * take fixed ones.
 */
#include "portal_engine/my_share_api.h"

#include "platform/services/services.h"
#include "platform/services/share_client.h"
#include "platform/settings/settings.h"

namespace portal_engine {

using namespace platform;

namespace {

Record optionsFor(std::string_view service, const Record& given) {
    // The caller's options are dropped, not merged, and {{url}} is passed on literally.
    if (service == MyShareAPI::TWITTER) {
        return {{"twitter", "Check Out {{url}} (from @" + settings().share_handle + ")"}};
    }
    if (service == MyShareAPI::YAHOO) {
        return {{"dest", ""}};
    }
    return given;
}

}  // namespace

void MyShareAPI::share(std::string_view address, std::string_view service,
                       const Record& options) const {
    // On a host without a sharing client the call does nothing and reports nothing.
    if (auto* client = platform::service<ShareClient>()) {
        client->share(address, service, optionsFor(service, options));
    }
}

}  // namespace portal_engine
