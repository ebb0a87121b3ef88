/*
 * Splits web addresses into parts, puts references together with a base, and escapes or unescapes
 * text. `parseAddress` cuts the text from the back, then checks the authority. `resolveAddress`
 * only builds an absolute text and passes it to `parseAddress`, so both accept the same addresses.
 * `isHostWithin` compares hosts by whole labels.
 */
#include "platform/codec/address.h"

#include <algorithm>
#include <charconv>

#include "platform/codec/digest.h"
#include "platform/core/strings.h"

namespace platform {
namespace {

constexpr std::string_view kAfterScheme = "://";
constexpr unsigned char kDelete = 0x7f;

// The parameter is unsigned so that bytes from 0x80 up do not turn negative and count as control
// characters.
bool isAmbiguous(unsigned char character) {
    return character <= ' ' || character == kDelete || character == '\\';
}

bool isUnreserved(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || contains("-._~", {&character, 1});
}

/// Takes the first `separator` and all behind it off the text, and gives what was behind it.
std::string cutOff(std::string_view& text, char separator) {
    // Cuts at the first separator, so "a?b?c" leaves "a" and gives "b?c". Without a separator the
    // text stays as it is.
    const std::size_t place = text.find(separator);
    if (place == std::string_view::npos) {
        return {};
    }
    std::string tail(text.substr(place + 1));
    text = text.substr(0, place);
    return tail;
}

bool isHost(std::string_view host) {
    if (host.size() > 2 && host.starts_with('[')) {
        // The first character outside the set must be the closing bracket: in "[::1]" that is
        // index 4, the last. Capital digits need no place in the set, as the host is already in
        // lower case.
        return host.find_first_not_of("0123456789abcdef:.", 1) == host.size() - 1 &&
               host.ends_with(']');
    }
    return std::ranges::all_of(split(host, '.'), [](const std::string& label) {
        // `all_of` is true for no characters at all, so an empty label needs its own test. An "@"
        // is not unreserved, which is what turns down user information.
        return !label.empty() && std::ranges::all_of(label, isUnreserved);
    });
}

bool readAuthority(std::string_view authority, Address& address) {
    // A bracketed host without a port ends in "]", and its colons are its own. In "[::1]:8080" the
    // last colon is the port's.
    const std::size_t colon =
        authority.ends_with(']') ? std::string_view::npos : authority.rfind(':');
    address.host = toLower(authority.substr(0, colon));
    if (colon != std::string_view::npos) {
        const std::string_view digits = authority.substr(colon + 1);
        std::uint16_t port = 0;
        // The test for 0 also catches an empty port and one that is too large: 70000 is consumed
        // to the end, but overflows and leaves `port` at 0. "80x" fails because reading stops
        // before the end.
        if (std::from_chars(digits.begin(), digits.end(), port).ptr != digits.end() || port == 0) {
            return false;
        }
        address.port = port;
    }
    return isHost(address.host);
}

/// Takes the mark and that many hexadecimal digits off the front of `rest`, if they are there.
std::optional<char32_t> takeEscape(std::string_view& rest, std::string_view mark,
                                   std::size_t digits) {
    const std::size_t length = mark.size() + digits;
    if (!rest.starts_with(mark) || rest.size() < length) {
        return std::nullopt;
    }
    unsigned code = 0;
    const char* end = rest.data() + length;
    // Fewer digits than asked for stop the reading early, as in "%4g". `rest` is then untouched,
    // and the caller can try something else.
    if (std::from_chars(end - digits, end, code, 16).ptr != end) {
        return std::nullopt;
    }
    rest.remove_prefix(length);
    return code;
}

}  // namespace

std::string Address::origin() const {
    return scheme + std::string(kAfterScheme) + host + (port ? ":" + std::to_string(port) : "");
}

std::optional<Address> parseAddress(std::string_view text) {
    const std::size_t schemeEnd = text.find(kAfterScheme);
    if (schemeEnd == std::string_view::npos || std::ranges::any_of(text, isAmbiguous)) {
        return std::nullopt;
    }
    Address address{.scheme = toLower(text.substr(0, schemeEnd))};
    text.remove_prefix(schemeEnd + kAfterScheme.size());
    address.fragment = cutOff(text, '#');
    address.query = cutOff(text, '?');
    const std::string_view authority = text.substr(0, text.find('/'));
    address.path = text.substr(authority.size());
    const bool isWeb = address.scheme == "http" || address.scheme == "https";
    return isWeb && readAuthority(authority, address) ? std::optional(address) : std::nullopt;
}

std::optional<Address> resolveAddress(const Address& base, std::string_view reference) {
    // A colon marks a scheme only in this first part: "page/a:b" is a relative path, while "a:b"
    // is taken as absolute and then refused for want of "://".
    const std::string_view first = reference.substr(0, reference.find_first_of("/?#"));
    if (reference.empty()) {
        return std::nullopt;
    }
    std::string absolute;
    if (contains(first, ":")) {
        absolute = reference;
    } else if (reference.starts_with("//")) {
        absolute = base.scheme + ":" + std::string(reference);
    } else if (reference.starts_with('/')) {
        absolute = base.origin() + std::string(reference);
    } else if (reference.starts_with('?') || reference.starts_with('#')) {
        // A lone fragment keeps the base's query, while a new query replaces it. The base's own
        // fragment is dropped in both cases.
        absolute = base.origin() + base.path +
                   (reference.starts_with('#') && !base.query.empty() ? "?" + base.query : "") +
                   std::string(reference);
    } else {
        // Keeps the base path up to its last "/": "/a/b" with "c" gives "/a/c". For an empty path
        // `rfind` gives `npos`, which plus 1 wraps to 0, so the folder is empty and "/" stands in.
        const std::string folder = base.path.substr(0, base.path.rfind('/') + 1);
        absolute = base.origin() + (folder.empty() ? "/" : folder) + std::string(reference);
    }
    return parseAddress(absolute);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char& character : text) {
        if (isUnreserved(character)) {
            encoded += character;
        } else {
            // Works byte by byte, so a character of several UTF-8 bytes becomes several escapes. A
            // blank becomes "%20".
            encoded += '%' + toUpper(toHex(asBytes({&character, 1})));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // What has been decoded is not looked at again: "%2541" gives "%41", not "A". A "+" stays
        // a plus.
        if (const auto character = takeEscape(text, "%u", 4)) {
            decoded += encodeUtf8(std::u32string(1, *character));
        } else if (const auto byte = takeEscape(text, "%", 2)) {
            decoded += static_cast<char>(*byte);
        } else {
            decoded += text.front();
            text.remove_prefix(1);
        }
    }
    return decoded;
}

bool isHostWithin(std::string_view host, const std::vector<std::string>& domains) {
    // The dot in front lets one suffix test cover the domain itself and whatever lies below it. An
    // empty domain is skipped, since its lone "." would match a host that ends in a dot.
    const std::string dotted = "." + toLower(host);
    return std::ranges::any_of(domains, [&](const std::string& domain) {
        return !domain.empty() && dotted.ends_with("." + toLower(domain));
    });
}

}  // namespace platform
