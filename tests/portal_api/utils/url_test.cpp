/*
 * Checks how a URL text is split into pieces and its query into pairs, without a running
 * framework. Text that does not form a full URL is still accepted; a piece that is not recognised
 * is left absent, with 0 as the port.
 */
#include "portal_api/utils/url.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace portal_api {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Scheme, user, password, host, port, path, query and fragment, with "-" for what is absent.
std::string piecesOf(const URL& url) {
    const auto shown = [](const URL::Text& piece) { return piece.value_or("-"); };
    return fmt::format("{} {} {} {} {} {} {} {}", shown(url.scheme()), shown(url.userinfo().user),
                       shown(url.userinfo().pass), shown(url.host()), url.port(), shown(url.path()),
                       shown(url.query().raw), shown(url.fragment()));
}

TEST(Url, SplitsAnyText) {
    // Splitting is purely textual: the password stops at a further colon, an @ in the query is
    // taken as the end of the user part, and a port followed by a letter cuts off what comes after
    // it.
    const std::pair<const char*, const char*> cases[] = {
        {"http://ann:key:x@a.test:81/b/c?d=1&e=2#f", "http ann key a.test 81 /b/c ?d=1&e=2 #f"},
        {"http://a.test/b?to=c@d", "http a.test/b?to=c - d 0 - - -"},
        {"http://a.test/b c@d", "http - - a.test 0 /b c@d - -"},
        {"http://@a.test", "http - - @a.test 0 - - -"},
        {"app:/game", "- - - app 0 /game - -"},
        {"file:///tmp/game", "file - - - 0 /tmp/game - -"},
        {"ninechars://a", "- - - ninechars 0 //a - -"},
        {"http://a.test:80x/b?c", "http - - a.test 80 - - -"},
        {"#a\nb", "- - - - 0 - - #a"},
        {"word", "- - - word 0 - - -"},
        {"", "- - - - 0 - - -"},
    };
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(piecesOf(URL(text)), pieces) << text;
    }
    EXPECT_EQ(URL("http://a.test:80x/b").url(), "http://a.test:80");
}

TEST(Url, ReadsQueryPairsWithoutDecoding) {
    // Of two equal names the last wins, a second = ends the value, and c has no value while d has
    // an empty one.
    EXPECT_THAT(URL("?a=1&a=%32&b=3=4&c&d=&").query().parsed,
                ElementsAre(Pair("", std::nullopt), Pair("a", "%32"), Pair("b", "3"),
                            Pair("c", std::nullopt), Pair("d", "")));
}

}  // namespace
}  // namespace portal_api
