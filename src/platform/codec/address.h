#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An absolute http or https address, taken apart.
struct Address {
    /// Scheme and host are in lower case.
    std::string scheme;
    std::string host;
    /// 0 when the address names none.
    int port = 0;
    /// Empty, or beginning with "/".
    std::string path;
    /// Without their "?" and "#".
    std::string query;
    std::string fragment;

    /// Scheme, host and port, with no "/" at the end.
    std::string origin() const;

    bool operator==(const Address&) const = default;
};

/// Strict, since trust is decided by what it finds: nothing for any other scheme, and for what
/// readers disagree on, such as user information, blanks, control characters and backslashes.
std::optional<Address> parseAddress(std::string_view text);

/// The address that `reference`, such as a redirect's Location, names when read at `base`: an
/// absolute one as it is, and "//host...", "/path...", "?query", "#fragment" or a relative path
/// against `base`. As strict as `parseAddress`, and nothing for an empty reference either.
std::optional<Address> resolveAddress(const Address& base, std::string_view reference);

/// Escapes every byte but letters, digits and "-._~", for one path segment or query value.
std::string percentEncode(std::string_view text);
/// Turns each "%XX" into its byte and each "%uXXXX" into its character; any other "%" stays.
std::string percentDecode(std::string_view text);

/// Whether `host` is one of the domains or lies below one. Whole labels count, so "example.com"
/// covers "www.example.com", but neither "badexample.com" nor "example.com.bad".
bool isHostWithin(std::string_view host, const std::vector<std::string>& domains);

}  // namespace platform
