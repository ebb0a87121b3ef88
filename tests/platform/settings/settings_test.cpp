/*
 * Reads settings from JSON and checks the normalised values, the defaults that one setting takes
 * from another, and the complaints about bad input. Loading and parsing both answer with an
 * optional complaint, empty on success. A failed parse must leave the object as it was.
 */
#include "platform/settings/settings.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Settings, AFileIsReadIntoItsNormalForm) {
    const support::TempFolder folder;
    Settings read;
    // Mixed case, a trailing slash and an empty API host are put in on purpose, to be evened out
    // by the checks below.
    ASSERT_EQ(read.load(folder.write("settings.json", R"({
        "asset_host": "HTTPS://Files.Example.com:8443/", "api_host": "",
        "trusted_domains": ["Example.com"], "signing_texts": {"getSet": "salt"},
        "site_home_pattern": "https://{site}.example.com",
        "sites": [{"site_name": "pembrisko", "language": "EN", "hosts": ["a.example.com"]},
                  {"site_name": "quandelor", "language": "CN", "hosts": ["b.example.com"]}]})")),
              std::nullopt);

    EXPECT_EQ(read.asset_host, "https://files.example.com:8443");
    // The catalogue host was not given and falls back on the asset host.
    EXPECT_EQ(read.catalogue_host, read.asset_host);
    EXPECT_THAT(read.trusted_domains, ElementsAre("example.com"));
    EXPECT_EQ(read.signingText("getSet"), "salt");
    EXPECT_EQ(read.siteHomePage("pembrisko"), "https://pembrisko.example.com/");
    EXPECT_EQ(read.sites.at(0).language, "en");
    EXPECT_EQ(read.sites.at(1).language, "cn");
    // Without a pattern and without any host there is no home page to build, and the result is
    // empty rather than a broken address.
    EXPECT_EQ(Settings().siteHomePage("pembrisko"), "");
    EXPECT_THAT(read.load(folder.path() / "none.json").value(),
                HasSubstr("none.json: cannot be read"));
}

TEST(Settings, HomePagesFallBackOnThePortalsHost) {
    // Each case adds a stronger source for the home page: the API host, then the asset host, then
    // an explicit url_default. A slash is added to a bare host. No case has a site_home_pattern,
    // so siteHomePage falls through to url_default.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", ""},
        {R"({"api_host": "http://api.test"})", "http://api.test/"},
        {R"({"api_host": "http://api.test", "asset_host": "http://a.test"})", "http://a.test/"},
        {R"({"asset_host": "http://a.test", "url_default": "http://b.test/"})", "http://b.test/"},
    };
    for (const auto& [json, home] : cases) {
        Settings read;
        ASSERT_EQ(read.parse(json), std::nullopt);
        EXPECT_EQ(read.url_default, home) << json;
        EXPECT_EQ(read.siteHomePage("pembrisko"), home) << json;
    }
}

TEST(Settings, ABadFileNamesItsFaultAndChangesNothing) {
    // Several inputs hide the word "secret" in a value, which the complaint must not repeat. The
    // setting's name may be repeated, but with its line break escaped, so that the complaint stays
    // on one line.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "JSON object"},
        {"[]", "JSON object"},
        {R"({"store_id": "new", "asset\nhost": ""})", R"("asset\nhost" is not a setting)"},
        {R"({"api_host": "example.com"})", R"("api_host" must be a scheme and host)"},
        {R"({"api_host": "http://example.com/path"})", "api_host"},
        {R"({"url_default": "file:///etc/passwd"})", "url_default"},
        {R"({"store_id": 5})", R"("store_id" must be a text)"},
        {R"({"trusted_domains": "example.com"})", "must be a list"},
        {R"({"trusted_domains": [""]})", "host name"},
        {R"({"trusted_domains": ["example.com:80"]})", "host name"},
        {R"({"signing_texts": {"getSet": 1}})", "signing_texts"},
        {R"({"engine_digest": "abc"})", "64 hexadecimal digits"},
        {R"({"sites": [3]})", "site_name"},
        {R"({"sites": [{"site_name": "a", "language": "en", "link": "http://secret"}]})", "hosts"},
        {R"({"sites": [{"site_name": "secret", "language": "en", "hosts": ["a.test"]}]})",
         R"("sites" must name the sites "pembrisko", "morvandelle" and "quandelor")"},
        {R"({"signing_texts": {"getScore": "a", "getScroe": "secret"}})", "remote methods"},
        {R"({"sites": [{"site_name": "pembrisko", "language": "xx", "hosts": ["a.test"]}]})",
         R"("language" must be one of the site list's language codes: en, es, uk, ru, pr, de, po)"},
        {R"({"sites": [{"site_name": "pembrisko", "language": "../../etc", "hosts": ["a.t"]}]})",
         R"("language" must be one of)"},
        {R"({"sites": [{"site_name": "pembrisko", "language": "eng", "hosts": ["a.test"]}]})",
         R"("language" must be one of)"},
    };
    for (const auto& [json, fault] : cases) {
        Settings read{.store_id = "old"};
        // If the parse succeeded by mistake, the complaint would be empty and the next check would
        // fail.
        const std::string complaint = read.parse(json).value_or("");
        EXPECT_THAT(complaint, HasSubstr(fault)) << json;
        EXPECT_THAT(complaint, Not(HasSubstr("secret"))) << json;
        // One case sets store_id to "new" before its bad key, so values may be taken over only
        // after the whole text has passed.
        EXPECT_EQ(read.store_id, "old");
    }
}

}  // namespace
}  // namespace platform
