#pragma once

#include <string>
#include <string_view>

namespace portal_engine {

/// Makes the addresses of the player's portal site.
struct EngineLinks {
    /// The address of a link name, such as one of `TavrolinApiLinks`. Away from the portal it has a
    /// query with the campaign and the player's session, so never log it. Needs the site list.
    static std::string getURL(std::string_view link);

    /// The address with one more pair in its query, whether it has a query yet or not. The value is
    /// escaped here.
    static std::string withQuery(std::string_view address, std::string_view key,
                                 std::string_view value);
    /// The address with the three pairs that tell the portal where a visitor came from.
    static std::string withCampaign(std::string_view address, std::string_view campaign,
                                    std::string_view medium);
};

}  // namespace portal_engine
