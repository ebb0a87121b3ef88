/*
 * Holds the event names that tie a game-service call to its answer: the gateway passes one as the
 * reply name of each request, and listeners subscribe to the same text.
 */
#pragma once

#include <string_view>

namespace portal_engine {

/// The names under which a `GameGateway` raises its replies. Module scripts spell them this way.
struct RemotingGameEvent {
    static constexpr std::string_view SEND_SET = "send_set";
    static constexpr std::string_view SEND_GALLERY = "send_gallery";
    static constexpr std::string_view SEND_LEVEL = "send_level";
    static constexpr std::string_view RATE_LEVEL = "rate_level";
    // Events are matched by this exact text, so respelling it would cut off the scripts that
    // listen for it.
    static constexpr std::string_view SEND_URL_TO_FRIENDS = "send_url_to_freinds";
    static constexpr std::string_view GET_CHALLENGE = "get_challenge";
    static constexpr std::string_view GET_SET = "get_set";
    static constexpr std::string_view GET_LEVEL = "get_level";
    static constexpr std::string_view GET_AVATAR = "get_avatar";
    static constexpr std::string_view GET_SCORE = "get_score";
    static constexpr std::string_view GET_LEADER_BOARD_INFO = "get_leader_board_info";
    static constexpr std::string_view SUBMIT_SCORE = "submit_score";
    static constexpr std::string_view TAKE_ACHIVMENTS = "take_achovments";
    static constexpr std::string_view GET_ACHIVMENTS = "get_achovments";
    // Follows the operation saveAvatar, although the remote method behind it is called sendAvatar.
    static constexpr std::string_view SAVE_AVATAR = "save_avatar";
};

}  // namespace portal_engine
