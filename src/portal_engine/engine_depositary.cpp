#include "portal_engine/engine_depositary.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/store/disk.h"
#include "platform/store/files.h"
#include "platform/store/settings.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

using namespace platform;

namespace {

Xml readDocument(std::string_view path) {
    const auto file = readFile(builtInPath(path));
    return file ? parseXml(asText(*file)).value_or(Xml()) : Xml();
}

/// What the settings say of one domain. Where they name no link, the site's home page serves.
SiteDomain configuredDomain(std::string_view siteName, std::string_view language) {
    const auto& sites = settings().sites;
    const auto found = std::ranges::find_if(sites, [&](const SiteDomain& site) {
        return site.site_name == siteName && toLower(site.language) == language;
    });
    SiteDomain domain = found != sites.end() ? *found : SiteDomain();
    if (domain.link.empty()) {
        domain.link = settings().siteHomePage(siteName);
    }
    if (domain.link.ends_with('/')) {
        domain.link.pop_back();
    }
    return domain;
}

void fillDomain(pugi::xml_node domain, const SiteDomain& configured) {
    pugi::xml_node hosts = domain.append_child("hosts");
    for (const std::string& name : configured.hosts) {
        pugi::xml_node host = hosts.append_child("host");
        host.append_attribute("default") = host == hosts.first_child() ? "1" : "0";
        host.text() = name.c_str();
    }
    domain.append_child("link").text() = configured.link.c_str();
    domain.append_child("facebook").text() = configured.facebook.c_str();
    domain.append_child("twitter").text() = configured.twitter.c_str();
}

}  // namespace

Xml EngineDepositary::sites_xml() {
    Xml sites = readDocument("portal_engine/sites.xml");
    for (const pugi::xml_node set : sites.root().children("set")) {
        for (const pugi::xml_node domain : set.child("domains").children("domain")) {
            fillDomain(domain, configuredDomain(set.child_value("site_name"),
                                                domain.attribute("language").value()));
        }
    }
    return sites;
}

Xml EngineDepositary::game_xml() {
    return readDocument("portal_engine/game.xml");
}

Xml EngineDepositary::skins_xml() {
    Xml skins = readDocument("portal_engine/skins.xml");
    for (const pugi::xml_node group : skins.root().children()) {
        for (const pugi::xml_node list : group.children()) {
            pugi::xml_attribute path = list.attribute("path");
            path = (EngineGlobal::xml_domain() + path.value()).c_str();
        }
    }
    return skins;
}

}  // namespace portal_engine
