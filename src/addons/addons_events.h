#pragma once

#include <string_view>

namespace addons {

/// The names of the add-on framework's events. None carries a value, and each is raised on the
/// object that it concerns.
struct KelvarixGameFrameworkAddonsEvents {
    // Never raised: the codes of the two local notifications.
    static constexpr std::string_view NOTIFICATION_NEW_GAMES = "notifications_new_games";
    static constexpr std::string_view NOTIFICATION_NEW_GAME_VERSION =
        "notifications_new_game_version";

    // On the more-games module.
    static constexpr std::string_view NOTIFICATION = "notifications";
    static constexpr std::string_view MODULE_MOREGAMES_INITIALIZED = "module_moregames_initialized";

    // On the game-service module.
    static constexpr std::string_view GAMECENTER_LEADERBOARD_VIEW_OPENED =
        "gamecenter_leaderboard_view_opened";
    static constexpr std::string_view GAMECENTER_LEADERBOARD_VIEW_CLOSED =
        "gamecenter_leaderboard_view_close";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENTS_VIEW_OPENED =
        "gamecenter_achievements_view_opened";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED =
        "gamecenter_achievements_view_close";
    static constexpr std::string_view GAMECENTER_SCORE_REPORT_SUCCEEDED =
        "gamecenter_score_report_succeeded";
    static constexpr std::string_view GAMECENTER_SCORE_REPORT_FAILED =
        "gamecenter_score_report_failed";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED =
        "gamecenter_achievement_report_succeeded";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENT_REPORT_FAILED =
        "gamecenter_achievement_report_failed";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED =
        "gamecenter_achievement_reset_succeeded";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENT_RESET_FAILED =
        "gamecenter_achievement_reset_failed";

    // On the banner module. The last two are reserved for full-screen advertisements.
    static constexpr std::string_view IADS_BEGIN = "iads_begin";
    static constexpr std::string_view IADS_FINISHED = "iads_finished";
    static constexpr std::string_view IADS_INTERSITIALS_BEGIN = "iads_intersitials_begin";
    static constexpr std::string_view IADS_INTERSITIALS_FINISHED = "iads_intersitials_finished";

    // On the framework.
    static constexpr std::string_view RENDERER_ACTIVE = "renderer_active";
    static constexpr std::string_view RENDERER_DIACTIVATE = "renderer_diactive";
    static constexpr std::string_view RENDERER_CONTEXT_CREATE = "renderer_context_create";
    static constexpr std::string_view RENDERER_CONTEXT_ERROR = "renderer_context_error";
    static constexpr std::string_view READY = "addons_ready";

    // On the rating-prompt module.
    static constexpr std::string_view RATEBOX_RATED = "ratebox_rated";
};

}  // namespace addons
