/*
 * Checks how addresses are parsed, how references are resolved against a base, how hosts are
 * matched with a list of domains and how text is percent-encoded. Parsing and resolving return an
 * empty optional for whatever they refuse, and ambiguous forms are refused rather than repaired.
 */
#include "platform/codec/address.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Address, IsTakenApart) {
    // Scheme and host come out in lower case. Only the first question mark and the first hash
    // separate parts, so the fragment keeps its own question mark.
    const Address address = parseAddress("HTTPS://Example.com:8443/a/b?c=[d]&e=@/#f?").value();

    EXPECT_EQ(address.origin(), "https://example.com:8443");
    EXPECT_EQ(address.path, "/a/b");
    EXPECT_EQ(address.query, "c=[d]&e=@/");
    EXPECT_EQ(address.fragment, "f?");
    EXPECT_EQ(parseAddress("http://[::1]:80").value().host, "[::1]");
    // The host ends at the hash, so the text after it has no say in where the address leads.
    EXPECT_EQ(parseAddress("http://evil.org#.example.com/").value().host, "evil.org");
}

TEST(Address, RefusesOtherSchemesAndAmbiguousForms) {
    for (const char* text :
         {"", "/api/xml/sites.xml", "example.com", "file:///etc/passwd", "javascript://example.com",
          "http://", "http://example.com@evil.org", "http://example.com:80@evil.org",
          "http://evil.org\\.example.com", "http://evil.org%2f.example.com", "http://a..b",
          "http://example.com/a b", "http://example.com/\r\n", "http://example.com:65536",
          "http://example.com:", "http://[::1"}) {
        EXPECT_FALSE(parseAddress(text)) << text;
    }
}

TEST(Address, AReferenceIsReadAtItsBaseAsStrictlyAsAnAddress) {
    const Address base = parseAddress("https://a.test:8443/x/y?q=1#f").value();
    // A null second member means that the reference must be refused.
    const std::pair<const char*, const char*> cases[] = {
        {"http://b.test/z", "http://b.test/z"},
        {"//b.test/z?r", "https://b.test/z?r"},
        {"/z", "https://a.test:8443/z"},
        {"z/w", "https://a.test:8443/x/z/w"},
        {"?r=2", "https://a.test:8443/x/y?r=2"},
        {"#g", "https://a.test:8443/x/y?q=1#g"},
        {"", nullptr},
        {"   ", nullptr},
        {"http:///img", nullptr},
        {"http://127.0.0.%32/img", nullptr},
        {"///img", nullptr},
        {"/\\evil.test/", nullptr},
        {"ftp://b.test/", nullptr},
        {"http:z", nullptr},
    };
    for (const auto& [reference, resolved] : cases) {
        const auto expected = resolved ? parseAddress(resolved) : std::nullopt;
        EXPECT_TRUE(resolveAddress(base, reference) == expected) << reference;
    }
    // A base without a path resolves as if its path were the root.
    EXPECT_EQ(resolveAddress(parseAddress("http://a.test").value(), "z")->path, "/z");
}

TEST(Address, TrustGoesByWholeLabels) {
    // The empty domain must match nothing; taken as a suffix, it would let every host in.
    const std::vector<std::string> domains{"", "example.com"};
    for (const char* host : {"example.com", "WWW.Example.com"}) {
        EXPECT_TRUE(isHostWithin(host, domains)) << host;
    }
    // A plain suffix comparison would accept badexample.com; the match has to begin at a dot or at
    // the start of the host.
    for (const char* host : {"", "com", "badexample.com", "example.com.evil.org"}) {
        EXPECT_FALSE(isHostWithin(host, domains)) << host;
    }
}

TEST(Address, PercentEncodingLeavesNothingThatMeansAnything) {
    // Encoding goes byte by byte, so the Cyrillic letter becomes two escapes, one for each of its
    // UTF-8 bytes.
    EXPECT_EQ(percentEncode("a-1._~ /?&#%Я"), "a-1._~%20%2F%3F%26%23%25%D0%AF");
}

}  // namespace
}  // namespace platform
