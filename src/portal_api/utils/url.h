#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace portal_api {

/// Cuts any text into the pieces of an address; a piece that is missing or empty is absent.
///
/// It is lenient, and an "@" in a path or query misleads it, so never decide trust by its host:
/// that is what `platform::parseAddress` is for.
class URL {
public:
    using Text = std::optional<std::string>;

    struct UserInfo {
        Text user;
        Text pass;
    };

    struct Query {
        /// With its "?".
        Text raw;
        /// Nothing is decoded. A key without "=" has no value; of two equal keys the later holds.
        std::map<std::string, Text, std::less<>> parsed;
    };

    explicit URL(std::string_view text);

    /// As much of the text as reads as an address.
    Text url() const;
    /// Without its "://".
    Text scheme() const;
    UserInfo userinfo() const;
    Text host() const;
    /// 0 when there is none.
    int port() const;
    /// With its "/".
    Text path() const;
    Query query() const;
    /// With its "#".
    Text fragment() const;

private:
    // Each with the marks that set it apart.
    std::string scheme_;
    std::string userInfo_;
    std::string host_;
    std::string port_;
    std::string path_;
    std::string query_;
    std::string fragment_;
};

}  // namespace portal_api
