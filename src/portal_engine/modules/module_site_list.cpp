/*
 * Answers lookups of sites, hosts and addresses from an XML list. startAction either settles on
 * the built-in list or fetches another, and both ways end in takeIn, which picks the list and
 * announces it. The local helpers take the list as a parameter, so that address can put the same
 * question to the downloaded list and then to the built-in one.
 */
#include "portal_engine/modules/module_site_list.h"

#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/net/trust_policy.h"
#include "portal_engine/engine_depositary.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/utils/fetch_document.h"

namespace portal_engine {

using namespace platform;

namespace {

// Gives an empty node when no child is marked with exactly "1". pugixml answers lookups on an
// empty node with empty nodes and empty text, so the chains below need no checks between their
// steps.
pugi::xml_node defaultChild(pugi::xml_node parent, const char* name) {
    return parent.find_child_by_attribute(name, "default", "1");
}

pugi::xml_node defaultDomain(pugi::xml_node set) {
    return defaultChild(set.child("domains"), "domain");
}

// Only the list's side is put in upper case: a listed "en" matches a request for "EN", but a
// request for "en" matches nothing.
pugi::xml_node domainIn(pugi::xml_node set, std::string_view language) {
    return set.child("domains").find_child([&](pugi::xml_node domain) {
        return toUpper(domain.attribute("language").value()) == language;
    });
}

pugi::xml_node findSetIn(const Xml& sites, std::string_view site) {
    for (const auto set : sites.root().children("set")) {
        // A set without a site_name element is passed over, even when the name asked for is empty.
        // With duplicate names the first set wins.
        if (const auto name = set.child("site_name"); name && name.child_value() == site) {
            return set;
        }
    }
    return {};
}

pugi::xml_node setOrDefaultIn(const Xml& sites, std::string_view site) {
    const auto set = findSetIn(sites, site);
    return set ? set : defaultChild(sites.root(), "set");
}

std::string addressIn(const Xml& sites, std::string_view site, std::string_view language,
                      const char* kind) {
    // The language is looked up in the named site alone. An unlisted site asked for in "FR"
    // therefore gets the default site's default domain, even if that site has a French one. A
    // matching domain with no text for this kind falls back too, on the default domain of its own
    // site.
    const std::string inLanguage = domainIn(findSetIn(sites, site), language).child_value(kind);
    return inLanguage.empty() ? defaultDomain(setOrDefaultIn(sites, site)).child_value(kind)
                              : inLanguage;
}

}  // namespace

ModuleSiteList::ModuleSiteList()
    : sites_(EngineDepositary::sites_xml()), builtIn_(EngineDepositary::sites_xml()) {}

void ModuleSiteList::startAction() {
    if (device().isApplicationSandbox()) {
        // Here the event is raised before startAction returns, so a listener has to be registered
        // earlier.
        takeIn(std::nullopt);
    } else {
        fetchDocument(EngineGlobal::xml_sites_url(), {this, &ModuleSiteList::takeIn});
    }
}

void ModuleSiteList::takeIn(const std::optional<Xml>& document) {
    sites_ = document ? *document : builtIn_;
    downloaded_ = document.has_value();
    loaded_ = true;
    // Raised after the three fields are set, so that a listener's lookups already use the chosen
    // list. It is raised without a document too, and so announces the end of loading, not a
    // successful download.
    EngineEvent::raise(EngineEvent::SITE_LIST_ON_DATA);
}

bool ModuleSiteList::isSite(std::string_view name) const {
    return findSet(name);
}

std::optional<std::string> ModuleSiteList::getSiteNameByGameUrl(std::string_view text) const {
    for (const auto set : sites_.root().children("set")) {
        for (const auto domain : set.child("domains").children("domain")) {
            for (const auto host : domain.child("hosts").children("host")) {
                if (contains(text, host.child_value())) {
                    return set.child_value("site_name");
                }
            }
        }
    }
    return std::nullopt;
}

std::string ModuleSiteList::getSiteUrlBySiteName(std::string_view site,
                                                 std::string_view language) const {
    return address(site, language, "link");
}

std::string ModuleSiteList::getDomainBySiteName(std::string_view site) const {
    return defaultChild(defaultDomain(setOrDefault(site)).child("hosts"), "host").child_value();
}

std::string ModuleSiteList::getSiteNameBySiteName(std::string_view site) const {
    return setOrDefault(site).child_value("site_name");
}

pugi::xml_node ModuleSiteList::findSet(std::string_view site) const {
    return findSetIn(sites_, site);
}

pugi::xml_node ModuleSiteList::setOrDefault(std::string_view site) const {
    return setOrDefaultIn(sites_, site);
}

std::string ModuleSiteList::address(std::string_view site, std::string_view language,
                                    const char* kind) const {
    std::string listed = addressIn(sites_, site, language, kind);
    // Portal links put the player's session on these addresses, and a link without one would
    // lead nowhere.
    if (!downloaded_ || (!listed.empty() && trustPolicy().maySeeSession(listed))) {
        return listed;
    }
    // Lookups can come often, so the flag keeps the log to one report for the life of this object.
    if (!reportedUnusable_) {
        reportedUnusable_ = true;
        report(
            "the downloaded site list names an untrusted or empty address; the built-in one is "
            "used");
    }
    return addressIn(builtIn_, site, language, kind);
}

std::string ModuleSiteList::currentAddress(const char* kind) const {
    return address(EngineGlobal::site_name(), EngineDictionary::language_2char(), kind);
}

}  // namespace portal_engine
