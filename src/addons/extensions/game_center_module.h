#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/events.h"
#include "platform/core/run.h"

namespace platform {
class GameService;
class Sprite;
}  // namespace platform

namespace addons {

/// Leader boards and achievements of the device's game service. Every request ends with one
/// GAMECENTER event on the module, inside the call where there is no such service.
///
/// Meanwhile a busy overlay covers `busyParent`, or the renderer's stage. Reports and resets sign
/// the player in first; only one can wait for that, and a second fails.
class KelvarixGameCenterModule final : public platform::EventDispatcher {
public:
    explicit KelvarixGameCenterModule(platform::RunKey /*key*/) {}
    static KelvarixGameCenterModule& instance();

    void ini();
    bool isUserAuthenticated() const;

    void showLeaderBoard(std::string_view category, platform::Sprite* busyParent = nullptr);
    void showAchievements(platform::Sprite* busyParent = nullptr);
    /// The score loses its fraction.
    void submitScoreToLeaderBoard(std::string_view category, double score,
                                  platform::Sprite* busyParent = nullptr);
    void takeAchievement(std::string_view identifier, double percentage,
                         platform::Sprite* busyParent = nullptr);
    void resetAchievements(platform::Sprite* busyParent = nullptr);

private:
    using Handler = void (KelvarixGameCenterModule::*)();

    /// A request that needs the player signed in.
    struct Request {
        std::function<void(platform::GameService&)> send;
        Handler onFailed;
        /// The debug line for when another request is waiting.
        std::string_view refusal;
    };

    bool available() const;
    void subscribe();
    void login();
    /// Shows the overlay. Without a service it ends the request instead, and gives false.
    bool begin(platform::Sprite* busyParent, Handler ifUnavailable);
    void submit(const Request& request, platform::Sprite* busyParent);
    /// Lets the request wait for a sign-in, and ends that wait.
    void addToStack(const Request& request);
    void checkSteck(bool signedIn);

    void onAuthSucceeded();
    void onAuthFailed();
    void onLeaderBoardViewOpened();
    void onLeaderBoardViewClosed();
    void onAchievementViewOpened();
    void onAchievementViewClosed();
    void onScoreReported();
    void onScoreFailed();
    void onAchievementReported();
    void onAchievementFailed();
    void onAchievementReset();
    void onAchievementResetFailed();

    void announce(std::string_view event);
    void finish(std::string_view event);
    void iniBusyForm(platform::Sprite* parent);
    void disposeBusyForm();

    platform::Weak<platform::GameService> service_;
    std::optional<Request> pending_;
    platform::Weak<platform::Sprite> busyForm_;
};

}  // namespace addons
