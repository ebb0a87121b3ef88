#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/events.h"

namespace platform {

/// A device's leader boards and achievements. Every sign-in, view, report and reset ends with one
/// of the events below.
class GameService : public EventDispatcher {
public:
    static constexpr std::string_view AUTH_SUCCEEDED = "auth_succeeded";
    static constexpr std::string_view AUTH_FAILED = "auth_failed";
    static constexpr std::string_view LEADERBOARD_OPENED = "leaderboard_opened";
    static constexpr std::string_view LEADERBOARD_CLOSED = "leaderboard_closed";
    static constexpr std::string_view ACHIEVEMENTS_OPENED = "achievements_opened";
    static constexpr std::string_view ACHIEVEMENTS_CLOSED = "achievements_closed";
    static constexpr std::string_view SCORE_REPORTED = "score_reported";
    static constexpr std::string_view SCORE_FAILED = "score_failed";
    static constexpr std::string_view ACHIEVEMENT_REPORTED = "achievement_reported";
    static constexpr std::string_view ACHIEVEMENT_FAILED = "achievement_failed";
    static constexpr std::string_view RESET_SUCCEEDED = "reset_succeeded";
    static constexpr std::string_view RESET_FAILED = "reset_failed";

    virtual bool isAvailable() const = 0;
    virtual bool areBannersAvailable() const = 0;
    /// Lets the system show its own banner when an achievement is earned.
    virtual void enableBanners() = 0;

    virtual bool isAuthenticated() const = 0;
    virtual void authenticate() = 0;

    virtual void showLeaderBoard(std::string_view category) = 0;
    virtual void showAchievements() = 0;
    virtual void reportScore(std::string_view category, std::int32_t score) = 0;
    virtual void reportAchievement(std::string_view identifier, double percentage) = 0;
    virtual void resetAchievements() = 0;
};

}  // namespace platform
