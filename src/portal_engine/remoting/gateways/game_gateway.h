#pragma once

#include "portal_engine/remoting/events/remoting_game_event.h"
#include "portal_engine/remoting/remoting_engine_gateway.h"

namespace portal_engine {

/// The signed calls of the portal's game service. Each is answered later, under its
/// `RemotingGameEvent` name or as `RemotingEngineEvent::ERROR`.
///
/// The arguments are `Value`s because "none" is signed and sent as such. Nothing is checked here.
class GameGateway final : public RemotingEngineGateway {
public:
    // The codes of a reply.
    static constexpr int NO_ERROR = 0;
    static constexpr int HASH_ERROR = 1;
    static constexpr int SESSION_ERROR = 2;
    static constexpr int SITE_NOT_EXIST = 3;
    static constexpr int GAME_NOT_EXIST = 4;
    static constexpr int LEADER_BOARD_NOT_EXIST = 5;
    static constexpr int UNKNOWN_ERROR = 6;
    static constexpr int FIELDS_ERROR = 7;
    static constexpr int SET_NOT_EXIST = 8;
    static constexpr int LEVEL_NOT_EXIST = 9;
    static constexpr int AVATAR_NOT_EXIST = 10;
    static constexpr int FILTER_ERROR = 11;
    static constexpr int CHALLENGE_NOT_EXIST = 12;

    // The keys of a reply.
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view ERROR_FIELDS = "error_fields";

    // Published and shared content.
    static constexpr std::string_view SET_URL = "url";
    static constexpr std::string_view GALLERY_URL = "url";
    static constexpr std::string_view AVATAR_ID = "avatar_id";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view LEVEL_URL = "level_url";
    static constexpr std::string_view LEVEL_IMAGE_URL = "image_url";
    static constexpr std::string_view LEVEL_NAME = "level_name";

    // A challenge.
    static constexpr std::string_view CHALLENGE_ID = "challenge_id";
    static constexpr std::string_view CHALLENGE_PLAYERS = "challenge_players";
    static constexpr std::string_view CHALLENGE_WINNER = "challenge_winner";
    static constexpr std::string_view SCORE_DATA = "score_data";

    // A leader board's information.
    static constexpr std::string_view GAME_NAME = "game_name";
    static constexpr std::string_view LEADER_BOARD_NAME = "leader_board_name";
    static constexpr std::string_view LEADER_BOARD_SECURE_KEY_OBJ = "leader_board_secure_name";
    static constexpr std::string_view LEADER_BOARD_SCORE_TYPE = "leader_board_score_type";
    static constexpr std::string_view LEADER_BOARD_SCORE_TYPE_NUMBER =
        "leader_board_score_type_number";
    static constexpr std::string_view LEADER_BOARD_SCORE_TYPE_TIME = "leader_board_score_type_time";

    // A score list, the game's boards and one row.
    static constexpr std::string_view SERVER_TIME = "server_time";
    static constexpr std::string_view LEADER_BOARD = "leader_board";
    static constexpr std::string_view LEADER_BOARD_SORT = "leader_board_sort";
    static constexpr std::string_view STRUCTURE = "structure";
    static constexpr std::string_view SCORE = "score";
    static constexpr std::string_view MY_SCORE = "my_score";
    static constexpr std::string_view LB_ID = "id";
    static constexpr std::string_view LB_NAME = "name";
    static constexpr std::string_view LB_DEFAULT = "default";
    static constexpr std::string_view SC_RATING = "rating";
    static constexpr std::string_view SC_USER_NICKNAME = "user_nickname";
    static constexpr std::string_view SC_SCORE = "score";
    static constexpr std::string_view SC_COUNTRY = "country";
    static constexpr std::string_view SC_TIME = "time";
    static constexpr std::string_view SC_USER_ID = "user_id";
    static constexpr std::string_view SC_USER_AVATAR_40x40 = "user_avatar_40x40";

    static constexpr std::string_view SCORE_FILTER_TOP = "filter_top";
    static constexpr std::string_view SCORE_FILTER_RECENT = "filter_recent";
    static constexpr std::string_view SCORE_FILTER_WEEKLY = "filter_weekly";
    static constexpr std::string_view SCORE_FILTER_MONTHLY = "filter_monthly";
    static constexpr std::string_view SCORE_FILTER_MY_FRIENDS = "filter_my_friends";

    // A medal list and one medal.
    static constexpr std::string_view ACHIVMENTS = "achivments";
    static constexpr std::string_view ACHIVMENTS_SORT = "achivments_sort";
    static constexpr std::string_view ACH_ID = "id";
    static constexpr std::string_view ACH_NAME = "name";
    static constexpr std::string_view ACH_DESCRIPTION = "description";
    static constexpr std::string_view ACH_IMAGE = "image";
    static constexpr std::string_view ACH_POINTS = "points";
    static constexpr std::string_view ACH_SECURE_KEY_OBJ = "secure_key_obj";
    static constexpr std::string_view ACH_TAKEN = "taken";
    static constexpr std::string_view ACH_FRIEND = "friend";
    static constexpr std::string_view ACH_SHOW = "show";
    static constexpr std::string_view ACH_VALUE = "value";

    static constexpr std::string_view ACHIVMENT_FILTER_ALL = "filter_all";
    static constexpr std::string_view ACHIVMENT_FILTER_MY = "filter_my";
    static constexpr std::string_view ACHIVMENT_FILTER_FRIENDS = "filter_friends";

    static constexpr int kDefaultScoreRows = 50;

    using RemotingEngineGateway::RemotingEngineGateway;
    using Value = platform::Value;

    // Sets, levels and avatar parameters are packed-object text; pictures are PNG bytes.
    void sendSet(const Value& set);
    void sendGallery(const Value& picture);
    void sendLevel(const Value& level, const Value& picture, const Value& fields);
    void saveAvatar(const Value& avatarId, const Value& parameters, const Value& picture);
    void rateLevel(const Value& levelId, const Value& rating);
    void sendUrlToFriends(const Value& url, const Value& fields);

    void getChallenge(const Value& id);
    void getSet(const Value& id);
    void getLevel(const Value& id);
    void getAvatar(const Value& id);

    void getScore(const Value& boardId = nullptr, const Value& filter = nullptr,
                  const Value& amount = kDefaultScoreRows);
    void getLeaderBoardInfo(const Value& boardId);
    /// The secure key enters the signature only; it is never sent.
    void submitScore(const Value& boardId, const Value& secureKey, const Value& score,
                     const Value& scoreData, const Value& challengeId, bool temporary = false);

    /// `medals` lists records of "id" and "value"; `keys`, which are signed but never sent, lists
    /// their keys in the same order.
    void takeAchivments(const Value& medals, const Value& keys);
    void getAchivments(const Value& filter = nullptr);

    /// Whether a module script can call an operation of that name.
    static bool hasOperation(std::string_view operation);
    bool invoke(std::string_view operation, const platform::List& arguments) override;

private:
    /// The request for something that the portal holds under an identifier.
    static Call lookUp(std::string_view method, std::string_view replyName, const Value& id);
};

}  // namespace portal_engine
