/*
 * Fetches a stamped address and parses the response for `done`, whose owner also becomes the owner
 * of the request's own callback.
 */
#include "portal_engine/utils/fetch_document.h"

#include "platform/net/http.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

using namespace platform;

void fetchDocument(std::string_view address, Callback<const std::optional<Xml>&> done) {
    const auto parse = [done](const HttpResponse& response) {
        done(response.ok() ? parseXml(response.text()) : std::nullopt);
    };
    http().fetch({.url = EngineGlobal::stamped(address)}, {done.owner(), parse});
}

}  // namespace portal_engine
