#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/xml.h"
#include "portal_engine/modules/prototype_module_static.h"

namespace portal_engine {

/// The publisher's portal sites, with their hosts and addresses by language. Until the list is in,
/// which `EngineEvent::SITE_LIST_ON_DATA` announces, the lookups use the built-in copy; so does an
/// installed application, for good. A lookup by an unlisted name falls back on the default site.
class ModuleSiteList final : public PrototypeModuleStatic {
public:
    ModuleSiteList();

    bool loaded() const { return loaded_; }
    const platform::Xml& sites() const { return sites_; }

    bool isSite(std::string_view name) const;
    /// The site of the first listed host that occurs anywhere in the text. It chooses a look and a
    /// name, and is no ground for trust; nor is `domainIsOwn`.
    std::optional<std::string> getSiteNameByGameUrl(std::string_view text) const;
    bool domainIsOwn(std::string_view text) const { return getSiteNameByGameUrl(text).has_value(); }
    /// The site's address in a language, given as two upper-case letters; else in its default one.
    std::string getSiteUrlBySiteName(std::string_view site, std::string_view language) const;
    /// The default host of the site's default domain.
    std::string getDomainBySiteName(std::string_view site) const;
    std::string getSiteNameBySiteName(std::string_view site) const;

    // The addresses of the current site in the current language.
    std::string link() const { return currentAddress("link"); }
    std::string facebook() const { return currentAddress("facebook"); }
    std::string twitter() const { return currentAddress("twitter"); }

private:
    void startAction() override;
    void takeIn(const std::optional<platform::Xml>& document);

    pugi::xml_node findSet(std::string_view site) const;
    pugi::xml_node setOrDefault(std::string_view site) const;
    /// An address that a downloaded list leaves empty, or names outside the hosts that may see
    /// the session, is not used; the built-in list's is.
    std::string address(std::string_view site, std::string_view language, const char* kind) const;
    std::string currentAddress(const char* kind) const;

    platform::Xml sites_;
    /// Made from the settings, and so trusted as they are.
    platform::Xml builtIn_;
    bool downloaded_ = false;
    mutable bool reportedUnusable_ = false;
    bool loaded_ = false;
};

}  // namespace portal_engine
