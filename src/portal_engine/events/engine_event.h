#pragma once

#include <string_view>

#include "platform/core/events.h"

namespace portal_engine {

/// An event of the engine bus, `EngineGlobal::engine()`. The engine's own listeners hear each one
/// first. A comment names the value where there is one. The odd spellings are part of the protocol.
class EngineEvent final : public platform::Event {
public:
    /// The three-letter language code.
    static constexpr std::string_view CHANGE_LANGUAGE = "engine_change_language";
    /// These two carry the flag.
    static constexpr std::string_view CHANGE_MUSIC = "engine_change_music";
    static constexpr std::string_view CHANGE_SOUND = "engine_change_sound";

    /// The identifier of the phrase to show while waiting, as text.
    static constexpr std::string_view ENGINE_REQUEST_START = "engine_request_start";
    static constexpr std::string_view ENGINE_REQUEST_STOP = "engine_request_stop";

    /// One of the `EngineCloseEvent` values.
    static constexpr std::string_view FORM_CLOSE = "event_form_close";

    /// A start-up loader has finished; ask the loader for what it found.
    static constexpr std::string_view SET_INITIALIZED = "event_set_initialized";
    static constexpr std::string_view LEVEL_INITIALIZED = "event_level_initialized";
    static constexpr std::string_view AVATAR_INITIALIZED = "event_avatar_initialized";
    static constexpr std::string_view CHALLENGE_INITIALIZED = "event_challenge_initialized";

    static constexpr std::string_view EXTERNAL_API_INITIALIZED = "event_external_api_initialized";
    static constexpr std::string_view EXTERNAL_ADS_INITIALIZED = "event_external_ads_initialized";
    static constexpr std::string_view INTRO_INITIALIZED = "event_module_initialized";
    static constexpr std::string_view PAUSE_ACTIVATE = "event_pause_open";

    /// A record: "proc", "loaded", "total".
    static constexpr std::string_view PRELOADER_PROGRESS = "event_preloader_progress";
    static constexpr std::string_view PRELOADER_COMPLETED = "event_preloader_completed";

    /// The leader board as the portal sent it, once its dialog shows it.
    static constexpr std::string_view SCORE_LIST_ON_DATA = "event_score_list_on_data";
    /// These three carry what the player chose.
    static constexpr std::string_view SCORE_LIST_CHANGE_LEADER_BOARD =
        "event_score_list_change_leader_board";
    static constexpr std::string_view SCORE_LIST_CHANGE_FILTER = "event_score_list_change_filter";
    static constexpr std::string_view ACHIVMENT_LIST_CHANGE_TAB = "event_achivment_list_change_tab";

    /// A record: "value" (the medals), "filter", "error".
    static constexpr std::string_view VIEW_ACHIVMENT_LIST_ON_DATA =
        "event_view_achivment_list_on_data";

    static constexpr std::string_view ACHIVMENT_LIST_ON_DATA = "event_achivment_list_on_data";
    /// A record: "value", "error".
    static constexpr std::string_view SAVE_ACHIVMENT_LIST_RESULT =
        "event_save_achivment_list_result";

    static constexpr std::string_view SITE_LIST_ON_DATA = "event_site_list_on_data";
    static constexpr std::string_view GAME_INFO_ON_DATA = "event_game_info_on_data";

    /// A record: "user_session_id", "user_profile".
    static constexpr std::string_view USER_IS_LOGINED = "event_user_is_logined";
    static constexpr std::string_view USER_IS_LOGOUTED = "event_user_is_logouted";

    static constexpr std::string_view AVATAR_SAVED = "event_avatar_saved";

    /// These two carry the module's name.
    static constexpr std::string_view MODULE_ACTIVE = "event_module_active";
    static constexpr std::string_view MODULE_DEACTIVE = "event_module_deactive";
    /// Every running dialog module but the top panel ends, without a close value.
    static constexpr std::string_view ALL_MODULE_LET_STOP = "event_module_active_top_priority";

    /// The medal's identifier.
    static constexpr std::string_view TAKE_ACHIVMENT = "event_take_achivmwent";

    static constexpr std::string_view CHALENGE_DONE = "event_chalenge_done";
    static constexpr std::string_view SCORE_DONE = "event_score_done";

    using Event::Event;

    /// Raises the event on the bus.
    static void raise(std::string_view type, platform::Value value = {});
};

}  // namespace portal_engine
