/*
 * Picks the portal engine and passes it to the receiver. A module, downloaded or carried, supplies
 * only a class name; the engine itself is made by the registry from what is linked in. A failed
 * download, a wrong digest or an unknown class name all lead on to the carried module, and then to
 * null.
 */
#include "portal_api/classes/engine_loader.h"

#include <fmt/format.h>

#include "platform/codec/address.h"
#include "platform/codec/digest.h"
#include "platform/codec/module_manifest.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/settings/settings.h"
#include "portal_api/classes/tavrolin_api_depositary.h"
#include "portal_api/classes/tavrolin_api_global.h"

namespace portal_api {

using namespace platform;

namespace {

std::shared_ptr<PortalEngine> engineOf(ByteView module) {
    const auto className = decodeModuleManifest(module);
    return className ? engines().create(*className) : nullptr;
}

std::shared_ptr<PortalEngine> carriedEngine() {
    const auto module = TavrolinApiDepositary::engineBytes();
    return module ? engineOf(*module) : nullptr;
}

std::shared_ptr<PortalEngine> downloadedEngine(const HttpResponse& response) {
    if (!response.ok()) {
        report("cannot download the portal engine: " + response.error);
        return nullptr;
    }
    // Compared before the manifest is decoded, so a module with another digest is never parsed.
    if (sha256Hex(response.body) != settings().engine_digest) {
        report("the downloaded portal engine does not match the setting engine_digest");
        return nullptr;
    }
    return engineOf(response.body);
}

}  // namespace

void loadEngine(const EngineReceiver& done) {
    if (device().isApplicationSandbox()) {
        // Null if nothing is registered under that name; the carried module is not tried here.
        done(engines().create(EngineRegistry::kBuiltIn));
        return;
    }
    const std::string address =
        fmt::format("{}?{}_{}", TavrolinApiGlobal::st_securi_url(),
                    TavrolinApiGlobal::st_api_version(), TavrolinApiGlobal::getCashDay());
    if (!parseAddress(address)) {
        done(carriedEngine());
        return;
    }
    const auto onResponse = [done](const HttpResponse& response) {
        const auto engine = downloadedEngine(response);
        done(engine ? engine : carriedEngine());
    };
    // The request gets the receiver's own owner, which ties the response to the object that asked.
    http().fetch({.url = address}, {done.owner(), onResponse});
}

}  // namespace portal_api
