/*
 * Puts tables of addresses to a TrustPolicy and compares its answers with the expected ones. The
 * policy is built from fixed settings with three configured hosts and one trusted domain, so an
 * expected answer follows from the host, the scheme or a session parameter in the address.
 * Requests, redirects, pictures, opened links and gateway replacements are separate questions with
 * different rules, which is why the same host can pass in one table and fail in another. The last
 * test asks the policy of the current run instead, which has to follow the settings as they
 * change.
 */
#include "platform/net/trust_policy.h"

#include <gtest/gtest.h>

#include "platform/core/run.h"
#include "platform/settings/settings.h"

namespace platform {
namespace {

/// A deployment whose asset, API and catalogue hosts lie outside its trusted domain.
Settings deployment(std::string apiHost = "https://api.test:8443") {
    return {.asset_host = "https://files.test",
            .api_host = std::move(apiHost),
            .catalogue_host = "https://games.test",
            .trusted_domains = {"portal.test"}};
}

class TrustPolicyTest : public testing::Test {
protected:
    // Both the parsing and the question must work for a true answer. The address has to parse,
    // since its value is taken without a check, so a mistyped table entry does not pass for a
    // refusal.
    bool mayRequest(std::string_view url, const std::vector<std::string>& ownHosts = {}) const {
        return policy.mayRequest(parseAddress(url).value(), ownHosts);
    }

    const TrustPolicy policy{deployment()};
};

TEST_F(TrustPolicyTest, RequestsGoOnlyToTheConfiguredHostsAndTheTrustedDomains) {
    // Scheme and port play no part here: the API host is configured as https on port 8443, yet
    // plain http without a port is accepted. A trusted domain also covers its subdomains and is
    // compared without regard to case.
    for (const char* url :
         {"https://files.test/api/xml/sites.xml", "http://api.test/", "https://games.test/x",
          "https://www.portal.test/a.png", "http://PORTAL.test:81/"}) {
        EXPECT_TRUE(mayRequest(url)) << url;
    }
    // Near misses for a comparison by prefix or suffix. A configured host does not cover its
    // subdomains, and "badportal.test" ends in "portal.test" but lacks the dot that would make it
    // a subdomain.
    for (const char* url :
         {"https://evil.test/", "https://files.test.evil.test/", "https://sub.files.test/",
          "https://badportal.test/", "https://portal.test.evil.test/", "http://127.0.0.2/"}) {
        EXPECT_FALSE(mayRequest(url)) << url;
    }
    EXPECT_TRUE(mayRequest("https://ads.test/banner", {"ads.test"})) << "a request's own hosts";
    EXPECT_FALSE(mayRequest("https://ads.test/banner", {"www.ads.test"}));
    EXPECT_FALSE(mayRequest("https://www.portal.test/banner", {"ads.test"})) << "and only they";
}

TEST_F(TrustPolicyTest, ARedirectNeverLeavesHttpsNorTheHostsARequestMayReach) {
    // Going up from http to https is fine, going down is refused even on the same host. The last
    // case starts on http, so there it is the target's host that decides.
    const struct {
        const char* from;
        const char* to;
        bool followed;
    } cases[] = {
        {"http://files.test/a", "https://files.test/b", true},
        {"https://files.test/a", "https://www.portal.test/b", true},
        {"https://files.test/a", "http://files.test/b", false},
        {"https://files.test/a", "https://evil.test/b", false},
        {"http://files.test/a", "http://127.0.0.2:8080/b", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(
            policy.mayRedirect(parseAddress(each.from).value(), parseAddress(each.to).value()),
            each.followed)
            << each.from << " to " << each.to;
    }
}

TEST_F(TrustPolicyTest, APictureComesFromAnyHostUnlessItsAddressCarriesTheSession) {
    // Without a session parameter the host does not matter. With one, the picture needs https and
    // the API host or a trusted domain. The parameter is found in any letter case, percent-encoded
    // (%53 is "S"), behind a "#", and as "&hash=" in an address that has no "?".
    const struct {
        const char* url;
        bool fetched;
    } cases[] = {
        {"http://127.0.0.2:8080/avatar.png", true},
        {"https://cdn.elsewhere.test/medal.png?0.25", true},
        {"https://cdn.elsewhere.test/medal.png?session=s", false},
        {"https://cdn.elsewhere.test/medal.png#a?session_hash=h", false},
        {"https://api.test/avatar.png?session=s", true},
        {"https://cdn.elsewhere.test/medal.png?SESSION=s", false},
        {"https://cdn.elsewhere.test/medal.png?a=1&Session_Hash=h", false},
        {"https://cdn.elsewhere.test/medal.png?%53ession=s", false},
        {"http://api.test/avatar.png?session=s", false},
        {"http://www.portal.test/avatar.png?session_hash=h", false},
        {"https://www.portal.test/avatar.png?session_hash=h", true},
        {"https://cdn.elsewhere.test/medal.png&hash=h", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(policy.mayRequestPicture(parseAddress(each.url).value()), each.fetched)
            << each.url;
    }
    // Redirects of pictures keep the rule against leaving https but drop the one about hosts: http
    // to a foreign http host passes, https to the same host does not, and a session in the target
    // is refused again.
    const auto redirects = [this](const char* from, const char* to) {
        return policy.mayRedirectPicture(parseAddress(from).value(), parseAddress(to).value());
    };
    EXPECT_TRUE(redirects("http://files.test/a.png", "http://127.0.0.2:8080/b.png"));
    EXPECT_FALSE(redirects("https://files.test/a.png", "http://127.0.0.2:8080/b.png"));
    EXPECT_FALSE(redirects("http://files.test/a.png", "http://127.0.0.2:8080/b.png?session=s"));
}

TEST_F(TrustPolicyTest, OnlyTheApiHostAndTheTrustedDomainsSeeTheSession) {
    // A link without a session parameter opens on any host, even over http. With one it needs
    // https and a host that may see the session; the asset host is configured but not among those.
    // Parameter names match whole, so "sessions" is harmless and "hash" as a path segment is no
    // parameter. A javascript link is refused although it carries no session.
    const struct {
        const char* link;
        bool opened;
    } cases[] = {
        {"https://www.portal.test/go/game/null/x/?utm_campaign=a&session=-1&session_hash=b", true},
        {"https://api.test/profile?session=s", true},
        {"https://files.test/profile?session=s", false},
        {"https://evil.test/go/?utm_campaign=a&session=s&session_hash=h", false},
        {"https://evil.test/?session_hash=h", false},
        {"https://evil.test/?%73ession=s", false},
        {"https://evil.test/#/go/game/null/x/?utm_campaign=a&session=s&session_hash=h", false},
        {"https://evil.test/#session_hash=h", false},
        {"https://www.portal.test/#/go/game/null/x/?session=s", true},
        {"http://www.portal.test/go/game/null/x/?utm_campaign=a&session=-1", false},
        {"http://api.test:8443/profile?session=s", false},
        {"http://www.portal.test/go/game/null/x/?utm_campaign=a&SESSION=s", false},
        {"https://evil.test/go/game/null/x/?Session_Hash=h", false},
        {"http://www.portal.test/game", true},
        {"https://evil.test/?utm_campaign=a&sessions=2", true},
        {"https://evil.test/share?url=x", true},
        {"javascript:alert(1)", false},
        // The client hash binds the player's sign-in on the portal's pages, wherever it stands.
        {"https://www.portal.test/go/game/null/portal-registration/&hash=h", true},
        {"http://www.portal.test/go/game/null/portal-registration/&hash=h", false},
        {"https://evil.test/go/game/null/portal-login/&hash=h", false},
        {"https://evil.test/go/game/null/portal-login/?utm_campaign=a&HASH=h", false},
        {"https://evil.test/#/go/&%68ash=h", false},
        {"https://evil.test/go/game/hash/portal-login/", true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(policy.mayOpenLink(each.link), each.opened) << each.link;
    }
    // The same rule asked of a page instead of a link: here http alone is enough for a refusal,
    // with no parameter in the address.
    EXPECT_TRUE(policy.mayPageSeeSession("https://www.portal.test/game"));
    EXPECT_FALSE(policy.mayPageSeeSession("http://www.portal.test/game"));
    EXPECT_FALSE(policy.mayPageSeeSession("https://evil.test/game"));
    // The scheme demanded of the portal's pages depends on the configured API host, so a policy
    // with an http API accepts what the fixture's policy refuses.
    const TrustPolicy overHttp(deployment("http://api.test"));
    EXPECT_TRUE(overHttp.mayOpenLink("http://www.portal.test/go/?session=s"))
        << "under an http API the portal's http pages see it too";
    EXPECT_TRUE(overHttp.mayPageSeeSession("http://www.portal.test/game"));
}

TEST_F(TrustPolicyTest, AGatewayFromTheLaunchParametersKeepsTheConfiguredScheme) {
    // The replacement may change port, path and host, as long as the host is the API host or lies
    // in a trusted domain. With an https gateway configured, an http one is refused. An empty
    // text, as from an absent parameter, leaves the usual gateway in place.
    const std::string usual = "https://api.test:8443/amf-services/services/";
    const struct {
        const char* wanted;
        bool taken;
    } cases[] = {
        {"https://api.test:9443/amf-services/services/", true},
        {"https://gateway.portal.test/amf/", true},
        {"http://gateway.portal.test/amf/", false},
        {"http://api.test:8443/amf-services/services/", false},
        {"https://evil.test/amf/", false},
        {"", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(policy.mayReplaceGateway(each.wanted, usual), each.taken) << each.wanted;
    }
    // The scheme may still rise: an https gateway can take the place of an http one.
    EXPECT_TRUE(policy.mayReplaceGateway("https://gateway.portal.test/amf/",
                                         "http://api.test/amf-services/services/"));
}

TEST(RunTrustPolicy, IsBuiltAnewAfterTheSettingsChange) {
    // The run has to exist before the settings are touched. The policy is asked for afresh after
    // each change, and swapping the domain list has to turn the first answer round.
    const platform::Run run;
    changeSettings() = deployment();
    EXPECT_TRUE(trustPolicy().isTrustedAddress("https://www.portal.test/"));

    changeSettings().trusted_domains = {"other.test"};
    EXPECT_FALSE(trustPolicy().isTrustedAddress("https://www.portal.test/"));
    EXPECT_TRUE(trustPolicy().isTrustedAddress("https://other.test/"));
}

}  // namespace
}  // namespace platform
