/*
 * Gives a fixed text to each way a dialog module can end. One event type carries them all, so a
 * listener has to tell both the dialog and the outcome from the text alone, and no two texts may
 * be equal.
 */
#pragma once

#include <string_view>

namespace portal_engine {

/// The values of `EngineEvent::FORM_CLOSE`, with which a dialog module says how it ended: the
/// player gave it up ("close button"), or it reached its result.
struct EngineCloseEvent {
    // The intro and the preloader have a result text but none for being given up.
    static constexpr std::string_view INTRO_ON_RESULT = "engine_intro_on_result";
    static constexpr std::string_view PRELOADER_ON_RESULT = "engine_close_preloader_on_play_button";
    // From here to SEND_URL each dialog has a pair: one text for the close button and one for a
    // result. A listener that goes on with the result has to test for the second of the pair.
    static constexpr std::string_view SET_ON_CLOSE_BUTTON = "engine_close_send_set_on_close_button";
    static constexpr std::string_view SET_ON_RESULT = "engine_close_send_set_on_result";
    static constexpr std::string_view GALLERY_ON_CLOSE_BUTTON =
        "engine_close_gallery_on_close_button";
    static constexpr std::string_view GALLERY_ON_RESULT = "engine_close_gallery_on_result";
    static constexpr std::string_view SEND_LEVEL_ON_CLOSE_BUTTON =
        "engine_close_send_level_on_close_button";
    static constexpr std::string_view SEND_LEVEL_ON_RESULT = "engine_close_send_level_on_result";
    static constexpr std::string_view RATE_LEVEL_ON_CLOSE_BUTTON =
        "engine_close_rate_level_on_close_button";
    static constexpr std::string_view RATE_LEVEL_ON_RESULT = "engine_close_rate_level_on_result";
    static constexpr std::string_view AVATAR_ON_CLOSE_BUTTON =
        "engine_close_avatar_on_close_button";
    static constexpr std::string_view AVATAR_ON_RESULT = "engine_close_avatar_on_result";
    static constexpr std::string_view LOGIN_ON_CLOSE_BUTTON = "engine_close_login_on_close_button";
    static constexpr std::string_view LOGIN_ON_RESULT = "engine_close_login_on_result";
    static constexpr std::string_view VIEW_SCORE_ON_CLOSE_BUTTON =
        "engine_close_view_score_on_close_button";
    static constexpr std::string_view VIEW_SCORE_ON_RESULT = "engine_close_view_score_on_result";
    static constexpr std::string_view SUBMIT_SCORE_ON_CLOSE_BUTTON =
        "engine_close_submit_score_on_close_button";
    static constexpr std::string_view SUBMIT_SCORE_ON_RESULT =
        "engine_close_submit_score_on_result";
    // The texts from here on do not begin with "engine_close_", and neither does the intro's, so a
    // test on that prefix would miss them. Compare with the whole constant instead.
    static constexpr std::string_view SEND_URL_ON_CLOSE_BUTTON = "engine_send_url_on_close_button";
    static constexpr std::string_view SEND_URL_ON_RESULT = "engine_send_url_on_result";
    static constexpr std::string_view PAUSE_ON_RESULT = "engine_pause_on_result";
    // The one dialog here with a text for closing and none for a result.
    static constexpr std::string_view VIEW_ACHIVMENTS_CLOSE_BUTTON =
        "engine_view_achivments_close_buttom";
};

}  // namespace portal_engine
