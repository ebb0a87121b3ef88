/*
 * Reads the settings from a JSON object, checks them, and holds one copy for each run. `load`
 * reads the file and `parse` passes its entries through `Fields`, which removes each entry as it
 * is read and keeps the first complaint. What is left at the end counts as an unknown setting, and
 * the new values replace the old ones only if nothing was complained about. The rest of the
 * program reads them through `settings()`, while `changeSettings()` also raises a revision number
 * by which a change can be noticed.
 */
#include "platform/settings/settings.h"

#include <algorithm>
#include <vector>

#include "platform/codec/address.h"
#include "platform/codec/json.h"
#include "platform/codec/limits.h"
#include "platform/core/language.h"
#include "platform/core/run.h"
#include "platform/core/strings.h"
#include "platform/store/disk.h"

namespace platform {
namespace {

constexpr std::string_view kSitePlaceholder = "{site}";
constexpr std::size_t kDigestDigits = 64;

/// The portal network's remote methods, which the signing texts are for. A text under any other
/// name would sign nothing, and the method meant would go unsigned. "getChallenge" is one, though
/// the text of "getSet" signs it: a deployment's file may carry it, and it is not used.
constexpr std::string_view kRemoteMethods[] = {"getUserProfileBySession",
                                               "getUserProfileByLogin",
                                               "getUserProfileByHash",
                                               "userLogout",
                                               "sendSet",
                                               "sendGallery",
                                               "sendLevel",
                                               "rateLevel",
                                               "sendUrlToFriend",
                                               "getSet",
                                               "getChallenge",
                                               "getLevel",
                                               "getAvatar",
                                               "getScore",
                                               "getLeaderBoardInfo",
                                               "submitScore",
                                               "takeAchivments",
                                               "getAchivments",
                                               "sendAvatar"};

/// The portal network's sites, which the built-in site list describes. An entry for any other
/// would describe nothing, and the site meant would keep no address of its own.
constexpr std::string_view kSiteNames[] = {"pembrisko", "morvandelle", "quandelor"};

/// A kind of text: how it is named in a complaint, and its normal form, if it is of that kind.
struct TextForm {
    std::string_view description;
    // Gives the text in the form to be stored, or nothing if it is not of this kind. A plain
    // function pointer is enough, since the lambdas below capture nothing.
    std::optional<std::string> (*normalize)(const std::string& text);
};

std::optional<std::string> textIf(bool valid, const std::string& text) {
    return valid ? std::optional(text) : std::nullopt;
}

constexpr TextForm kText{"a text", [](const std::string& text) { return textIf(true, text); }};

constexpr TextForm kAddress{"an http or https address", [](const std::string& text) {
                                return textIf(parseAddress(text).has_value(), text);
                            }};

constexpr TextForm kAddressPattern{
    "an http or https address, with {site} for a site's name", [](const std::string& text) {
        // The placeholder is filled with a sample name for the check alone; the stored text keeps
        // "{site}" for `siteHomePage` to replace.
        return textIf(parseAddress(replaceAll(text, kSitePlaceholder, "site")).has_value(), text);
    }};

constexpr TextForm kOrigin{
    "a scheme and host such as https://example.com:8443", [](const std::string& text) {
        const auto address = parseAddress(text);
        const bool bare = address && address->path.size() <= 1 && address->query.empty() &&
                          address->fragment.empty();
        // The second test is needed because both arguments are evaluated before the call, and
        // `address` may be empty.
        return textIf(bare, bare ? address->origin() : "");
    }};

constexpr TextForm kHostName{"a host name such as example.com", [](const std::string& text) {
                                 const auto address = parseAddress("http://" + text);
                                 // The parsed host must be the whole text, in lower case. For
                                 // "example.com:8080" the host is only "example.com", so an entry
                                 // with a port is refused, and so is one with a path.
                                 return textIf(address && address->host == toLower(text),
                                               toLower(text));
                             }};

/// A site list carries a domain in each of the game's languages, and the portal's own list also in
/// two that the game is never in, which still serve as a site's default domain.
constexpr std::string_view kSiteOnlyLanguages[] = {"in", "cn"};

// Expects lower case, since the extra codes are compared as they stand; the game's own codes are
// looked up in upper case.
bool isSiteLanguage(const std::string& code) {
    return LanguageCodes::getLanguage3Char(toUpper(code)).has_value() ||
           std::ranges::find(kSiteOnlyLanguages, code) != std::end(kSiteOnlyLanguages);
}

/// The languages of a site entry, in the lower case of the site list's attributes.
std::string_view siteLanguagesText() {
    // Built once and kept for the life of the program, because `kLanguage` holds only a view of
    // it.
    static const std::string text = [] {
        std::vector<std::string> codes;
        for (const std::string_view code : LanguageCodes::kShortCodes) {
            codes.push_back(toLower(code));
        }
        codes.insert(codes.end(), std::begin(kSiteOnlyLanguages), std::end(kSiteOnlyLanguages));
        std::string listed = "one of the site list's language codes: ";
        for (std::size_t index = 0; index < codes.size(); ++index) {
            const bool last = index + 1 == codes.size();
            // Three codes "en", "de" and "fr" would be listed as "en, de or fr".
            listed += (index == 0 ? "" : last ? " or " : ", ") + codes[index];
        }
        return listed;
    }();
    return text;
}

const TextForm kLanguage{siteLanguagesText(), [](const std::string& text) {
                             const std::string code = toLower(text);
                             return textIf(isSiteLanguage(code), code);
                         }};

constexpr TextForm kDigest{
    "64 hexadecimal digits", [](const std::string& text) {
        const std::string digits = toLower(text);
        // Upper-case digits are accepted and stored in lower case. An empty text would pass this
        // test, and it is the length that refuses it.
        const bool hexadecimal = digits.find_first_not_of("0123456789abcdef") == std::string::npos;
        return textIf(hexadecimal && digits.size() == kDigestDigits, digits);
    }};

/// Takes the entries of one JSON object, and keeps the first complaint about them. No complaint
/// shows a value, since some are secret.
class Fields {
public:
    // The complaint belongs to the caller and must outlive this object. `parse` shares one among
    // the whole document and its site entries, so the first problem found anywhere is the one
    // reported.
    Fields(Record record, std::optional<std::string>& complaint)
        : rest_(std::move(record)), complaint_(complaint) {}

    /// Every text may be left out or empty.
    std::string text(std::string_view key, const TextForm& form = kText) {
        const Value value = take(key);
        // An empty text skips the form's check, so even an address or a digest may be given as "".
        return value.isAbsent() || value == "" ? "" : check(key, value, form, "must be");
    }

    std::vector<std::string> hostNames(std::string_view key) {
        std::vector<std::string> names;
        for (const Value& element : list(key)) {
            // A refused entry still adds an empty name, but the complaint keeps the whole list
            // from being adopted.
            names.push_back(check(key, element, kHostName, "must be a list, each entry"));
        }
        return names;
    }

    List list(std::string_view key) {
        return take(key, Value::Kind::List, "must be a list").list();
    }

    Record record(std::string_view key) {
        return take(key, Value::Kind::Record, "must be an object").record();
    }

    /// A mistyped name would otherwise switch something off in silence.
    void refuseTheRest() {
        // Relies on `take` having removed what was read, so this must come after the last reader.
        // Only the first leftover is named.
        if (!rest_.empty()) {
            complain(rest_.begin()->first, "is not a setting");
        }
    }

    void complain(std::string_view key, std::string_view problem) {
        // Later complaints are dropped. A reader can therefore carry on after a problem, and a
        // failure that merely follows from an earlier one does not hide it.
        if (!complaint_) {
            complaint_ = toJson(key) + " " + std::string(problem);
        }
    }

private:
    Value take(std::string_view key) {
        Value value = rest_[key];
        // Removal marks the entry as known to `refuseTheRest`. It also means that a key can be
        // read only once.
        rest_.erase(key);
        return value;
    }

    Value take(std::string_view key, Value::Kind kind, std::string_view problem) {
        Value value = take(key);
        // A missing entry is no error, but one of another kind is.
        if (!value.isAbsent() && value.kind() != kind) {
            complain(key, problem);
        }
        return value;
    }

    std::string check(std::string_view key, const Value& value, const TextForm& form,
                      const std::string& demand) {
        // A value that is not a text fails like a text of the wrong form, and both give an empty
        // text so that reading can go on.
        const auto text = value.isText() ? form.normalize(value.text()) : std::nullopt;
        if (!text) {
            complain(key, demand + " " + std::string(form.description));
        }
        return text.value_or("");
    }

    Record rest_;
    std::optional<std::string>& complaint_;
};

SiteDomain readSiteDomain(Fields fields) {
    // The initialisers run in the order written, which decides which of several problems is
    // reported.
    SiteDomain domain{.site_name = fields.text("site_name"),
                      .language = fields.text("language", kLanguage),
                      .hosts = fields.hostNames("hosts"),
                      .link = fields.text("link", kAddress),
                      .facebook = fields.text("facebook", kAddress),
                      .twitter = fields.text("twitter", kAddress)};
    fields.refuseTheRest();
    // A text that was refused is empty here too, but its own complaint came first and stands.
    if (domain.site_name.empty() || domain.language.empty() || domain.hosts.empty()) {
        fields.complain("sites",
                        R"(must list objects with a "site_name", a "language" and "hosts")");
    } else if (std::ranges::count(kSiteNames, domain.site_name) == 0) {
        fields.complain("sites",
                        R"(must name the sites "pembrisko", "morvandelle" and "quandelor")");
    }
    return domain;
}

void readHosts(Fields& fields, Settings& settings) {
    settings.asset_host = fields.text("asset_host", kOrigin);
    settings.api_host = fields.text("api_host", kOrigin);
    settings.debug_asset_host = fields.text("debug_asset_host", kOrigin);
    settings.debug_api_host = fields.text("debug_api_host", kOrigin);
    settings.catalogue_host = fields.text("catalogue_host", kOrigin);
    // Must follow the reading of `asset_host`. If both are left out, the catalogue host stays
    // empty.
    if (settings.catalogue_host.empty()) {
        settings.catalogue_host = settings.asset_host;
    }
}

void readTrust(Fields& fields, Settings& settings) {
    settings.trusted_domains = fields.hostNames("trusted_domains");
    // The entries are checked here, since `Fields` looks only at the outer object. An unknown
    // method is still stored in `settings`, which `parse` then discards because of the complaint.
    for (const auto& [method, text] : fields.record("signing_texts")) {
        if (!text.isText()) {
            fields.complain("signing_texts", "must hold a text for each method");
        }
        if (std::ranges::count(kRemoteMethods, method) == 0) {
            fields.complain("signing_texts", "must name remote methods only");
        }
        settings.signing_texts[method] = text.text();
    }
    settings.session_hash_text = fields.text("session_hash_text");
    settings.engine_digest = fields.text("engine_digest", kDigest);
}

// Needs the hosts, so `readHosts` must have run before it.
void readPublisher(Fields& fields, Settings& settings) {
    settings.url_default = fields.text("url_default", kAddress);
    settings.site_home_pattern = fields.text("site_home_pattern", kAddressPattern);
    // Links, and with them the sign-in by the portal's pages, must work with the hosts alone.
    const std::string& host = settings.asset_host.empty() ? settings.api_host : settings.asset_host;
    if (settings.url_default.empty() && !host.empty()) {
        settings.url_default = host + "/";
    }
    // Comes after the fallback above so that it can inherit its result. A pattern taken from
    // `url_default` normally has no placeholder, and then every site gets the same home page.
    if (settings.site_home_pattern.empty()) {
        settings.site_home_pattern = settings.url_default;
    }
    settings.portal_notice = fields.text("portal_notice");
    settings.tracker_key = fields.text("tracker_key");
    settings.store_id = fields.text("store_id");
    settings.share_url = fields.text("share_url", kAddress);
    settings.share_handle = fields.text("share_handle");
}

void readOutsiders(Fields& fields, Settings& settings) {
    settings.banner_url = fields.text("banner_url", kAddress);
    settings.banner_pool_id = fields.text("banner_pool_id");
    settings.banner_subpool_id = fields.text("banner_subpool_id");
    settings.intergi_tag_url = fields.text("intergi_tag_url", kAddress);
    settings.intergi_hosts = fields.hostNames("intergi_hosts");
    settings.mochiads_hosts = fields.hostNames("mochiads_hosts");
    settings.kongregate_api_url = fields.text("kongregate_api_url", kAddress);
    settings.kongregate_hosts = fields.hostNames("kongregate_hosts");
    settings.mindjolt_api_url = fields.text("mindjolt_api_url", kAddress);
    settings.mindjolt_hosts = fields.hostNames("mindjolt_hosts");
    settings.newgrounds_api_url = fields.text("newgrounds_api_url", kAddress);
}

}  // namespace

std::string Settings::signingText(std::string_view method) const {
    const auto found = signing_texts.find(method);
    // An unlisted method and one listed with an empty text give the same answer.
    return found != signing_texts.end() ? found->second : "";
}

std::string Settings::siteHomePage(std::string_view siteName) const {
    const std::string page =
        replaceAll(site_home_pattern, kSitePlaceholder, percentEncode(siteName));
    return page.empty() || page.ends_with('/') ? page : page + "/";
}

std::optional<std::string> Settings::load(const std::filesystem::path& file) {
    // The size limit applies before any parsing, and a file that gives no content is reported as
    // one that cannot be read.
    const auto content = readFile(file, kMaxDecodedBytes);
    const auto complaint = content ? parse(asText(*content)) : "cannot be read";
    return complaint ? std::optional("settings file " + file.string() + ": " + *complaint)
                     : std::nullopt;
}

std::optional<std::string> Settings::parse(std::string_view json) {
    const auto document = parseJson(json);
    if (!document || !document->isRecord()) {
        return "not a well-formed JSON object";
    }
    std::optional<std::string> complaint;
    Fields fields(document->record(), complaint);
    // Filled from the defaults, not from the present values, so an entry missing from the document
    // does not keep its earlier setting.
    Settings read;
    readHosts(fields, read);
    readTrust(fields, read);
    readPublisher(fields, read);
    readOutsiders(fields, read);
    for (const Value& domain : fields.list("sites")) {
        // Each site gets its own `Fields`, which refuses unknown names within that entry but
        // writes to the shared complaint.
        read.sites.push_back(readSiteDomain({domain.record(), complaint}));
    }
    // Has to stay after the last read above, or a valid setting would be refused as unknown.
    fields.refuseTheRest();
    // All or nothing: after a complaint the present settings remain untouched.
    if (!complaint) {
        *this = std::move(read);
    }
    return complaint;
}

namespace {

/// The settings of one run, and how often they have been changed.
struct RunSettings {
    Settings settings;
    std::uint64_t revision = 0;
};

}  // namespace

// Refers to the run's one object, so a reference kept by the caller shows later changes, whereas a
// copy does not.
const Settings& settings() {
    return perRun<RunSettings>().settings;
}

Settings& changeSettings() {
    RunSettings& run = perRun<RunSettings>();
    // Counted when the reference is handed out, before the caller has changed anything and even if
    // it changes nothing. A change made later through a kept reference is not counted, so ask anew
    // for each change.
    ++run.revision;
    return run.settings;
}

// If the number equals one noted earlier in the same run, `changeSettings` has not been called
// since, and what was derived from the settings then need not be derived again.
std::uint64_t settingsRevision() {
    return perRun<RunSettings>().revision;
}

}  // namespace platform
