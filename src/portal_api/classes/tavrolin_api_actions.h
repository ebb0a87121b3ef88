#pragma once

#include <string_view>

namespace portal_api {

/// The names of the actions. An action is a list of its name and its arguments, in the order in
/// which `TavrolinApi` takes them.
struct TavrolinApiActions {
    // The start call: stage, site, partner, game, multilanguage, Play button, debug and options.
    // The router appends the game information.
    static constexpr std::string_view INI = "action_ini";

    // Queries, answered at once.
    static constexpr std::string_view GET_LANGUAGE = "action_get_language";
    static constexpr std::string_view GET_MUSIC = "action_get_music";
    static constexpr std::string_view GET_SOUND = "action_get_sound";
    static constexpr std::string_view GET_SITE_NAME = "action_get_site_name";
    static constexpr std::string_view GET_PARTNER_NAME = "action_get_partner_name";
    static constexpr std::string_view GET_PARTNER_LINK = "action_get_partner_link";
    static constexpr std::string_view GET_CONTEXT_MENU = "action_get_context_menu";
    static constexpr std::string_view GET_CURRENT_LEVEL = "action_get_current_level";
    static constexpr std::string_view GET_CURRENT_LEVEL_INFO = "action_get_current_level_info";
    static constexpr std::string_view GET_CURRENT_SET = "action_get_current_set";
    static constexpr std::string_view GET_CURRENT_AVATAR = "action_get_current_avatar";
    static constexpr std::string_view GET_CURRENT_CHALLENGE = "action_get_current_challenge";
    static constexpr std::string_view GET_MEDALS = "action_get_medals";
    static constexpr std::string_view GET_EXTERNAL_API = "action_get_external_api";

    // Skin elements, answered at once with a clip or none.
    static constexpr std::string_view GET_PRINT_IMAGE_BUTTON = "action_get_print_image_button";
    static constexpr std::string_view GET_SAVE_IMAGE_BUTTON = "action_get_save_image_button";
    static constexpr std::string_view GET_SEND_IMAGE_GALLERY_BUTTON =
        "action_get_send_image_gallery_button";
    static constexpr std::string_view GET_SEND_SET_BUTTON = "action_get_send_set_button";
    static constexpr std::string_view GET_FACEBOOK_LOGO = "action_get_facebook_logo";
    static constexpr std::string_view GET_TWITTER_LOGO = "action_get_twitter_logo";
    static constexpr std::string_view GET_APPLE_APP_STORE_LOGO = "action_get_apple_app_store";
    static constexpr std::string_view GET_ANDROID_APP_STORE_LOGO = "action_get_android_app_store";
    static constexpr std::string_view GET_BLACKBERRY_APP_STORE_LOGO =
        "action_get_blackberry_app_store";
    static constexpr std::string_view GET_PORTAL_LOGO = "action_get_portal_logo";
    static constexpr std::string_view GET_PARTNER_LOGO = "action_get_partner_logo";

    // Settings. Each is answered by its change event, also when nothing changes.
    static constexpr std::string_view SET_LANGUAGE = "action_set_language";
    static constexpr std::string_view SET_MUSIC = "action_set_music";
    static constexpr std::string_view SET_SOUND = "action_set_sound";

    // Dialog requests, refused while the engine is modal.
    static constexpr std::string_view SUBMIT_SCORE = "action_submit_score";
    static constexpr std::string_view SUBMIT_TEMPORARY_SCORE = "action_submit_temporary_score";
    static constexpr std::string_view VIEW_SCORE = "action_view_score";
    static constexpr std::string_view VIEW_MEDALS = "action_view_medals";
    static constexpr std::string_view PAUSE = "action_pause";
    static constexpr std::string_view RATE_LEVEL = "action_rate_level";
    static constexpr std::string_view SEND_LEVEL = "action_send_level";
    static constexpr std::string_view SEND_GALLERY = "action_send_gallery";
    static constexpr std::string_view SEND_SET = "action_send_set";
    static constexpr std::string_view SEND_AVATAR = "action_send_avatar";

    // Direct operations.
    static constexpr std::string_view NAVIGATE = "action_navigate";
    static constexpr std::string_view GETURL = "action_get_url";
    static constexpr std::string_view SAVE_IMAGE = "action_save_image";
    static constexpr std::string_view PRINT_IMAGE = "action_print_image";
    static constexpr std::string_view TRACK_EVENT = "action_track_event";
    static constexpr std::string_view ASSOCIATE = "action_associate";
    static constexpr std::string_view UNLOCK_MEDAL = "action_unlock_medal";
    static constexpr std::string_view INI_TOP_PANEL = "action_ini_top_panel";
    static constexpr std::string_view INI_EXTERNAL_DISPLAY_OBJECT =
        "action_ini_external_display_object";

    // The engine has no handler for these.
    static constexpr std::string_view PRELOADER = "action_preloader";
    static constexpr std::string_view CHANGE_LANGUAGE = "action_change_language";
};

/// Actions that a game does not send.
struct TavrolinApiInternalActions {
    static constexpr std::string_view GET_GAME_PARAM = "action_get_game_param";
};

}  // namespace portal_api
