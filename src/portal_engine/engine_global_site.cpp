#include "platform/services/link_opener.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/modules/module_portal_communicator.h"
#include "portal_engine/modules/module_site_list.h"

namespace portal_engine {

namespace {

/// The game runs on a portal of the network other than the one that it was made for.
bool runsOnSisterSite() {
    return EngineGlobal::site_name() != EngineGlobal::game_info().site_name();
}

}  // namespace

std::string EngineGlobal::site_name() {
    return module_site_list().getSiteNameByGameUrl(domain()).value_or(game_info().site_name());
}

std::optional<std::string> EngineGlobal::partner_name() {
    return runsOnSisterSite() ? game_info().site_name() : game_info().partner_name();
}

std::string EngineGlobal::partner_domain() {
    return runsOnSisterSite() ? module_site_list().getDomainBySiteName(game_info().site_name())
                              : domain();
}

void EngineGlobal::getURL(std::string_view address, std::string_view window,
                          std::optional<std::string_view> medium) {
    if (!medium || module_portal_communicator().checkGameLocal()) {
        navigateTo(address, window);
    } else {
        navigateTo(EngineLinks::withCampaign(address, game_name(), *medium), window);
    }
}

void EngineGlobal::navigateTo(std::string_view address, std::string_view window) {
    platform::openLink(address, window);
}

}  // namespace portal_engine
