/*
 * Names the text targets that a game can pass to navigateTo(), which sends the text on unchanged
 * with the NAVIGATE action. What travels is the value and not the constant's name, so renaming a
 * constant is harmless to the receiver but editing its text is not.
 */
#pragma once

#include <string_view>

namespace portal_api {

/// The link targets of `TavrolinApi::navigateTo`: a page, perhaps followed by a hyphen and a
/// section of it, a store, or the place that the link is used from.
struct TavrolinApiLinks {
    static constexpr std::string_view TO_PORTAL = "portal";
    static constexpr std::string_view TO_PORTAL_BY_MORE_GAMES = "portal-more_games";
    // Words inside a part are joined by underscores, so a target has at most one hyphen. This one
    // divides into "portal" and "more_games_context_menu".
    static constexpr std::string_view TO_PORTAL_BY_MORE_GAMES_CONTEXT_MENU =
        "portal-more_games_context_menu";
    static constexpr std::string_view TO_PORTAL_BY_LOGO = "portal-logo";
    static constexpr std::string_view TO_PORTAL_BY_COPYRIGHT = "portal-copyright";
    static constexpr std::string_view TO_PORTAL_BY_PAUSE = "portal-pause";
    static constexpr std::string_view TO_PORTAL_BY_INSTALL_PLAYER = "portal-install_player";
    static constexpr std::string_view TO_PORTAL_LOGIN = "portal-login";
    static constexpr std::string_view TO_PORTAL_FORGOT_PASSWORD = "portal-forgot_password";
    static constexpr std::string_view TO_PORTAL_REGISTRATION = "portal-registration";
    static constexpr std::string_view TO_PARTNER_BY_LOGO = "partner-logo";
    static constexpr std::string_view TO_TWITTER = "twitter";
    static constexpr std::string_view TO_FACEBOOK = "facebook";
    // Here the part before the hyphen is the act of sharing and the service comes second.
    // "share-facebook" is thus a different target from "facebook", where the service stands alone.
    static constexpr std::string_view SHARE_FACEBOOK = "share-facebook";
    static constexpr std::string_view SHARE_TWITTER = "share-twitter";
    static constexpr std::string_view SHARE_MYSPACE = "share-myspace";
    static constexpr std::string_view TO_GAME = "game";
    static constexpr std::string_view TO_GAME_SHARE = "game-share";
    static constexpr std::string_view TO_GAME_SCORE = "game-score";
    static constexpr std::string_view TO_GAME_WALKTHROUGH = "game-walkthrough";
    static constexpr std::string_view TO_GAME_IMAGE_GALLERY = "game-image_gallery";
    static constexpr std::string_view TO_GAME_LEVELS = "game-levels";
    static constexpr std::string_view TO_GAME_ACHIVMENTS = "game-achivments";
    static constexpr std::string_view TO_PROFILE = "profile";
    static constexpr std::string_view TO_PROFILE_FAVORITES = "profile-favorites";
    static constexpr std::string_view TO_PROFILE_ACHIVMENTS = "profile-achivments";
    static constexpr std::string_view TO_PROFILE_FRIENDS = "profile-friends";
    static constexpr std::string_view TO_STORE_APPLE = "store-apple";
    static constexpr std::string_view TO_STORE_ANDROID = "store-android";
    static constexpr std::string_view TO_STORE_BLACKBERRY = "store-blackberry";
    // The first part is "store_game" here and "store" in the three targets above. Code that tells
    // them apart has to compare the whole part up to the hyphen, since a test for the prefix
    // "store" matches both groups.
    static constexpr std::string_view TO_STORE_GAME_APPLE = "store_game-apple";
    static constexpr std::string_view TO_STORE_GAME_ANDROID = "store_game-android";
    static constexpr std::string_view TO_STORE_GAME_BLACKBERRY = "store_game-blackberry";
};

}  // namespace portal_api
