/*
 * Reads the built-in XML documents and completes two of them before handing them out. Each set of
 * the sites document gets a `domains` branch, built from the configured sites that share its name,
 * and each list of the skins document gets its path prefixed with the XML domain. The game
 * document goes out as read. One that cannot be read or parsed becomes an empty `Xml`, not an
 * error.
 */
#include "portal_engine/engine_depositary.h"

#include "platform/settings/settings.h"
#include "platform/store/disk.h"
#include "platform/store/files.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

using namespace platform;

namespace {

Xml readDocument(std::string_view path) {
    const auto file = readFile(builtInPath(path));
    return file ? parseXml(asText(*file)).value_or(Xml()) : Xml();
}

void fillDomain(pugi::xml_node domain, const SiteDomain& configured) {
    pugi::xml_node hosts = domain.append_child("hosts");
    for (const std::string& name : configured.hosts) {
        pugi::xml_node host = hosts.append_child("host");
        // Only on the first pass is the new node also the first child, so the first configured
        // host is the default.
        host.append_attribute("default") = host == hosts.first_child() ? "1" : "0";
        host.text() = name.c_str();
    }
    domain.append_child("link").text() = configured.link.c_str();
    domain.append_child("facebook").text() = configured.facebook.c_str();
    domain.append_child("twitter").text() = configured.twitter.c_str();
}

// The site is taken by value, because its link is changed here and the settings must stay as they
// are.
void addDomain(pugi::xml_node domains, SiteDomain configured, bool isDefault) {
    // The other languages fall back on the default domain's link.
    if (isDefault && configured.link.empty()) {
        configured.link = settings().siteHomePage(configured.site_name);
    }
    // Comes after the fallback, so a home page from the settings is trimmed too. One slash goes:
    // "x/" becomes "x".
    if (configured.link.ends_with('/')) {
        configured.link.pop_back();
    }
    pugi::xml_node domain = domains.append_child("domain");
    domain.append_attribute("language") = configured.language.c_str();
    domain.append_attribute("default") = isDefault ? "1" : "0";
    fillDomain(domain, configured);
}

void addDomains(pugi::xml_node set) {
    const std::string siteName = set.child_value("site_name");
    const pugi::xml_node domains = set.append_child("domains");
    for (const SiteDomain& configured : settings().sites) {
        if (configured.site_name == siteName) {
            // The branch is empty only at the first match, so the order of the settings decides
            // which domain is the default.
            addDomain(domains, configured, /*isDefault=*/!domains.first_child());
        }
    }
    // No configured site has this name, so the set gets one default English domain, whose link
    // `addDomain` takes from the site's home page.
    if (!domains.first_child()) {
        addDomain(domains, {.site_name = siteName, .language = "en"}, /*isDefault=*/true);
    }
}

}  // namespace

Xml EngineDepositary::sites_xml() {
    Xml sites = readDocument("portal_engine/sites.xml");
    for (const pugi::xml_node set : sites.root().children("set")) {
        addDomains(set);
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
            // The attribute is a handle, so the assignment writes into the document, and pugi
            // copies the temporary text. For a list without a path it does nothing.
            path = (EngineGlobal::xml_domain() + path.value()).c_str();
        }
    }
    return skins;
}

}  // namespace portal_engine
