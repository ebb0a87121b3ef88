#pragma once

#include "portal_engine/remoting/events/remoting_user_event.h"
#include "portal_engine/remoting/remoting_engine_gateway.h"
#include "portal_engine/remoting/remoting_reply.h"

namespace portal_engine {

/// The signed calls of the portal's user service. Each is answered later, under its
/// `RemotingUserEvent` name or as `RemotingEngineEvent::ERROR`.
class UserGateway final : public RemotingEngineGateway {
public:
    // The codes of a reply.
    static constexpr int NO_ERROR = 0;
    static constexpr int HASH_ERROR = 1;
    static constexpr int SESSION_ERROR = 2;
    static constexpr int SITE_NOT_EXIST = 3;
    static constexpr int GAME_NOT_EXIST = 4;
    static constexpr int UNKNOWN_ERROR = 4;
    static constexpr int FIELDS_ERROR = 6;
    static constexpr int SESSION_HASH_ERROR = 7;

    // The keys of a reply.
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view ERROR_FIELDS = "error_fields";

    // The value of a sign-in.
    static constexpr std::string_view USER_SESSION_ID = "user_session_id";
    static constexpr std::string_view USER_PROFILE = "user_profile";

    // A profile.
    static constexpr std::string_view NAME = "name";
    static constexpr std::string_view SURNAME = "surname";
    static constexpr std::string_view NICKNAME = "nickname";
    static constexpr std::string_view EMAIL = "email";
    static constexpr std::string_view AVATAR = "avatar";
    static constexpr std::string_view FRIENDS = "friends";
    static constexpr std::string_view ACHIVMENTS = "achivments";
    static constexpr std::string_view FAVORITES = "favorites";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view EXPERIENCE = "experience";
    static constexpr std::string_view AVATAR_40x40 = "40x40";
    static constexpr std::string_view AVATAR_160x160 = "160x160";
    static constexpr std::string_view AVATAR_160x280 = "160x280";

    using RemotingEngineGateway::RemotingEngineGateway;

    /// The reply is a success, and holds a session and a profile.
    static bool isSignIn(const RemotingReply& reply);

    void getUserProfileBySession();
    /// `fields` is a record of "nickname" and "password".
    void getUserProfileByLogin(const platform::Value& fields);
    /// Asks for whoever signed in on a portal page that was opened with `EngineGlobal::hash`.
    void getUserProfileByHash();
    void userLogout();

    /// Whether a module script can call an operation of that name.
    static bool hasOperation(std::string_view operation);
    bool invoke(std::string_view operation, const platform::List& arguments) override;
};

}  // namespace portal_engine
