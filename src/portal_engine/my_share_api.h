#pragma once

#include <string_view>

#include "platform/core/value.h"

namespace portal_engine {

/// Shares a link through the host's sharing client, with the options that each service wants.
class MyShareAPI {
public:
    static constexpr std::string_view FACEBOOK = "facebook";
    static constexpr std::string_view TWITTER = "twitter";
    static constexpr std::string_view YAHOO = "yahoo";

    /// The service "menu" lets the player choose.
    void share(std::string_view address, std::string_view service = "menu",
               const platform::Record& options = {}) const;
};

}  // namespace portal_engine
