#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The addresses of one portal site in one language, for the built-in site list.
struct SiteDomain {
    std::string site_name;
    std::string language;
    /// The first is the domain's default host.
    std::vector<std::string> hosts;
    std::string link;
    std::string facebook;
    std::string twitter;

    bool operator==(const SiteDomain&) const = default;
};

/// What a deployment provides; docs/settings.md describes each field under its name. Nothing is
/// built in: all is empty until a file is loaded, and an empty host or address means offline.
struct Settings {
    // Scheme, host and port, with no "/" at the end.
    std::string asset_host;
    std::string api_host;
    std::string debug_asset_host;
    std::string debug_api_host;
    /// The publisher's host of the more-games catalogue; `asset_host` unless the file names one.
    std::string catalogue_host;

    std::vector<std::string> trusted_domains;
    /// By remote method name.
    std::map<std::string, std::string, std::less<>> signing_texts;
    std::string session_hash_text;
    /// SHA-256 of the engine module, in lower-case hexadecimal digits.
    std::string engine_digest;

    /// The main portal's home page; the portal's host unless the file names one.
    std::string url_default;
    /// Any portal site's home page, with "{site}" for its name; `url_default` unless the file names
    /// one.
    std::string site_home_pattern;
    std::vector<SiteDomain> sites;
    std::string portal_notice;

    std::string tracker_key;
    std::string store_id;
    std::string share_url;
    std::string share_handle;

    // Outside advertising networks.
    std::string banner_url;
    std::string banner_pool_id;
    std::string banner_subpool_id;
    std::string intergi_tag_url;
    std::vector<std::string> intergi_hosts;
    std::vector<std::string> mochiads_hosts;

    // Outside portals.
    std::string kongregate_api_url;
    std::vector<std::string> kongregate_hosts;
    std::string mindjolt_api_url;
    std::vector<std::string> mindjolt_hosts;
    std::string newgrounds_api_url;

    bool operator==(const Settings&) const = default;

    /// Nothing at all is set.
    bool offline() const { return *this == Settings(); }
    /// The signing text of that remote method; empty when it has none.
    std::string signingText(std::string_view method) const;
    /// The home page of that portal site, ending in "/"; empty without a pattern.
    std::string siteHomePage(std::string_view siteName) const;

    /// Each replaces all the settings. When the input is bad it changes nothing, and gives one line
    /// that says what is wrong.
    [[nodiscard]] std::optional<std::string> load(const std::filesystem::path& file);
    [[nodiscard]] std::optional<std::string> parse(std::string_view json);
};

/// The run's settings, as the start of the run put them in place.
const Settings& settings();
/// The run's settings to replace or change: for the start of a run, and for a test. What is built
/// from them, such as the trust policy, is built anew on its next use; so change them within the
/// statement that asks for them, never through a reference kept for later.
Settings& changeSettings();
/// Grows with every `changeSettings`, for what is built from the settings.
std::uint64_t settingsRevision();

}  // namespace platform
