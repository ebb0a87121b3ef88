#pragma once

#include <string_view>

namespace portal_engine {

/// The names under which a `UserGateway` raises its replies.
struct RemotingUserEvent {
    static constexpr std::string_view GET_USER_PROFILE_BY_SESSION = "get_user_profile_by_session";
    static constexpr std::string_view GET_USER_PROFILE_BY_LOGIN = "get_user_profile_by_login";
    static constexpr std::string_view GET_USER_PROFILE_BY_HASH = "get_user_profile_by_hash";
    static constexpr std::string_view USER_LOGOUT = "user_logout";
};

}  // namespace portal_engine
