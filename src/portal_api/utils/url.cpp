/*
 * Cuts a text front to back into seven pieces, each stored with its marks, so that joining them
 * gives back the part that was read. The constructor does all the cutting, and each cut starts
 * where the last one ended, so the order of its lines is the grammar. The accessors only trim
 * marks from the stored pieces.
 */
#include "portal_api/utils/url.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/core/strings.h"

namespace portal_api {

using namespace platform;

namespace {

constexpr std::string_view kSchemeEnd = "://";
constexpr std::string_view kSchemeLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_+.";
constexpr std::size_t kLongestScheme = 8;

/// Takes that many characters, or all that are left, off the front of `rest`.
std::string take(std::string_view& rest, std::size_t length) {
    std::string piece(rest.substr(0, length));
    rest.remove_prefix(piece.size());
    return piece;
}

std::size_t schemeLength(std::string_view text) {
    const std::size_t letters = text.find_first_not_of(kSchemeLetters);
    const bool found =
        letters >= 1 && letters <= kLongestScheme && text.substr(letters).starts_with(kSchemeEnd);
    return found ? letters + kSchemeEnd.size() : 0;
}

// The last "@" before the first space or unprintable character counts: "a@b@h" gives 4 and leaves
// "h" as the host. An "@" in front gives 0.
std::size_t userInfoLength(std::string_view text) {
    const auto printableEnd = std::ranges::find_if(text, [](char c) { return c < '!' || c > '~'; });
    const std::size_t mark = std::string_view(text.begin(), printableEnd).rfind('@');
    return mark != std::string_view::npos && mark > 0 ? mark + 1 : 0;
}

URL::Text unlessEmpty(std::string text) {
    return text.empty() ? URL::Text() : std::move(text);
}

}  // namespace

URL::URL(std::string_view text) {
    scheme_ = take(text, schemeLength(text));
    userInfo_ = take(text, userInfoLength(text));
    host_ = take(text, text.find_first_of("/?#:"));
    port_ = take(text, text.starts_with(':') ? text.find_first_not_of("0123456789", 1) : 0);
    path_ = take(text, text.starts_with('/') ? text.find_first_of("?#") : 0);
    query_ = take(text, text.starts_with('?') ? text.find('#') : 0);
    fragment_ = take(text, text.starts_with('#') ? text.find('\n') : 0);
}

URL::Text URL::url() const {
    return unlessEmpty(scheme_ + userInfo_ + host_ + port_ + path_ + query_ + fragment_);
}

URL::Text URL::scheme() const {
    return unlessEmpty(scheme_.substr(0, scheme_.find(':')));
}

URL::UserInfo URL::userinfo() const {
    auto pieces = split(userInfo_.substr(0, userInfo_.rfind('@')), ':');
    // Makes sure that `pieces[1]` exists when there is no password.
    pieces.resize(2);
    return {.user = unlessEmpty(pieces[0]), .pass = unlessEmpty(pieces[1])};
}

URL::Text URL::host() const {
    return unlessEmpty(host_);
}

int URL::port() const {
    return port_.empty() ? 0 : toInt32(parseNumber(port_.substr(1)));
}

URL::Text URL::path() const {
    return unlessEmpty(path_);
}

URL::Query URL::query() const {
    if (query_.empty()) {
        return {};
    }
    Query result{.raw = query_};
    for (const std::string& pair : split(query_.substr(1), '&')) {
        const auto pieces = split(pair, '=');
        result.parsed[pieces[0]] = pieces.size() > 1 ? Text(pieces[1]) : std::nullopt;
    }
    return result;
}

URL::Text URL::fragment() const {
    return unlessEmpty(fragment_);
}

}  // namespace portal_api
