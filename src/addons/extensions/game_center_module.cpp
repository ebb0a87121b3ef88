/*
 * Passes leader board, score and achievement requests to the device's game service and turns the
 * service's answers into module events. The two views need only an available service, so they go
 * through `begin` straight to it, while reports and resets go through `submit`, which also wants
 * the player signed in. A request made while signed out waits in `pending_` until the sign-in's
 * outcome reaches `checkSteck`, which sends it or fails it. `ini` has to run first, as it finds
 * the service and attaches the handlers that end requests and take down the busy overlay.
 */
#include "addons/extensions/game_center_module.h"

#include <fmt/format.h>

#include "addons/addons_events.h"
#include "addons/view/busy_sprite.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/display/renderer.h"
#include "platform/services/game_service.h"
#include "platform/services/services.h"

namespace addons {

using namespace platform;
using Events = KelvarixGameFrameworkAddonsEvents;
using GameCenter = KelvarixGameCenterModule;

namespace {

void trace(std::string_view line) {
    debugLog(fmt::format("GameCenter::{}", line));
}

}  // namespace

GameCenter& GameCenter::instance() {
    return perRun<GameCenter>();
}

void GameCenter::ini() {
    service_ = service<GameService>();
    if (!service_) {
        trace("Error INI GameCenter System. Exctension should be in PACKAGE");
        return;
    }
    if (service_->areBannersAvailable()) {
        service_->enableBanners();
    }
    // The handlers go on before `login`, so that the outcome of this first sign-in is heard.
    if (available()) {
        subscribe();
    }
    login();
}

// Asked anew for each request. Before `ini` the pointer is empty, so this is false and a request
// ends inside its own call.
bool GameCenter::available() const {
    return service_ && service_->isAvailable();
}

bool GameCenter::isUserAuthenticated() const {
    return available() && service_->isAuthenticated();
}

void GameCenter::subscribe() {
    const std::pair<std::string_view, Handler> handlers[] = {
        {GameService::AUTH_SUCCEEDED, &GameCenter::onAuthSucceeded},
        {GameService::AUTH_FAILED, &GameCenter::onAuthFailed},
        {GameService::LEADERBOARD_OPENED, &GameCenter::onLeaderBoardViewOpened},
        {GameService::LEADERBOARD_CLOSED, &GameCenter::onLeaderBoardViewClosed},
        {GameService::ACHIEVEMENTS_OPENED, &GameCenter::onAchievementViewOpened},
        {GameService::ACHIEVEMENTS_CLOSED, &GameCenter::onAchievementViewClosed},
        {GameService::SCORE_REPORTED, &GameCenter::onScoreReported},
        {GameService::SCORE_FAILED, &GameCenter::onScoreFailed},
        {GameService::ACHIEVEMENT_REPORTED, &GameCenter::onAchievementReported},
        {GameService::ACHIEVEMENT_FAILED, &GameCenter::onAchievementFailed},
        {GameService::RESET_SUCCEEDED, &GameCenter::onAchievementReset},
        {GameService::RESET_FAILED, &GameCenter::onAchievementResetFailed},
    };
    for (const auto& [event, handler] : handlers) {
        service_->addEventListener(event, this, handler);
    }
}

// Where the service is unavailable, the closed event is raised though no board was opened, so a
// caller that waits for the board to close still goes on.
void GameCenter::showLeaderBoard(std::string_view category, Sprite* busyParent) {
    trace(fmt::format("showLeaderBoard {}", category));
    if (begin(busyParent, &GameCenter::onLeaderBoardViewClosed)) {
        service_->showLeaderBoard(category);
    }
}

void GameCenter::showAchievements(Sprite* busyParent) {
    trace("showAchievements");
    if (begin(busyParent, &GameCenter::onAchievementViewClosed)) {
        service_->showAchievements();
    }
}

void GameCenter::submitScoreToLeaderBoard(std::string_view category, double score,
                                          Sprite* busyParent) {
    trace(fmt::format("submitScoreToLeaderBoard {} {}", category, score));
    // The category is copied into a string because the request may wait in `pending_` long after
    // the caller's view has gone. The fraction is dropped only on sending: 1250.7 is traced as it
    // is, but reported as 1250.
    const auto send = [category = std::string(category), score](GameService& to) {
        to.reportScore(category, toInt32(score));
    };
    submit({.send = send,
            .onFailed = &GameCenter::onScoreFailed,
            .refusal = "Can't submit score, becouse stack is full, wait to previous request"},
           busyParent);
}

void GameCenter::takeAchievement(std::string_view identifier, double percentage,
                                 Sprite* busyParent) {
    trace(fmt::format("takeAchievement {} {}", identifier, percentage));
    // Owns its identifier for the same reason as a score's category: it may be sent only after a
    // later sign-in.
    const auto send = [identifier = std::string(identifier), percentage](GameService& to) {
        to.reportAchievement(identifier, percentage);
    };
    submit({.send = send,
            .onFailed = &GameCenter::onAchievementFailed,
            .refusal = "Can't take achievement, becouse stack is full, wait to previous request"},
           busyParent);
}

void GameCenter::resetAchievements(Sprite* busyParent) {
    trace("resetAchievements");
    // The member function fits `send` as it stands, since `std::function` calls it on the service
    // it is given.
    submit({.send = &GameService::resetAchievements,
            .onFailed = &GameCenter::onAchievementResetFailed,
            .refusal = "Can't reset achievements, stack is full, wait to previous request"},
           busyParent);
}

// The failure handler runs before this returns false, so the caller must simply stop and not
// report the failure again.
bool GameCenter::begin(Sprite* busyParent, Handler ifUnavailable) {
    if (!available()) {
        (this->*ifUnavailable)();
        return false;
    }
    iniBusyForm(busyParent);
    return true;
}

// The overlay is already up when the sign-in is checked, so it also covers the time that a request
// spends waiting for the player to sign in.
void GameCenter::submit(const Request& request, Sprite* busyParent) {
    if (!begin(busyParent, request.onFailed)) {
        return;
    }
    if (service_->isAuthenticated()) {
        request.send(*service_);
    } else {
        addToStack(request);
    }
}

// Holds one request at most. If a score is waiting and an achievement comes in while still signed
// out, the achievement fails at once and the score keeps its place.
void GameCenter::addToStack(const Request& request) {
    if (pending_) {
        trace(request.refusal);
        (this->*request.onFailed)();
    } else {
        // Stored before `login`, because without an available service `login` calls `onAuthFailed`
        // in the same call, and that must find the request to fail it.
        pending_ = request;
        login();
    }
}

void GameCenter::login() {
    trace("User is not login. Trying to login...");
    if (available()) {
        service_->authenticate();
    } else {
        onAuthFailed();
    }
}

// Does nothing when no request waits, as may be the case after the sign-in that `ini` starts. The
// outcome of a sign-in raises no module event of its own.
void GameCenter::checkSteck(bool signedIn) {
    if (!pending_) {
        return;
    }
    // The slot stays taken meanwhile, so a player who still counts as signed out is not asked
    // again.
    const Request request = *pending_;
    // Goes through `submit` again, so that availability and sign-in are checked afresh. The null
    // parent does not move an overlay that is still up, since `iniBusyForm` adds one only when
    // there is none.
    if (signedIn) {
        submit(request, nullptr);
    } else {
        (this->*request.onFailed)();
    }
    // Cleared last, so a request that a listener makes while signed out, during the failure event
    // above, is refused too instead of starting another sign-in.
    pending_.reset();
}

void GameCenter::onAuthSucceeded() {
    trace(GameService::AUTH_SUCCEEDED);
    checkSteck(true);
}

void GameCenter::onAuthFailed() {
    trace(GameService::AUTH_FAILED);
    checkSteck(false);
}

// Only announced, so the overlay stays while the board is open; the closed event takes it down.
void GameCenter::onLeaderBoardViewOpened() {
    announce(Events::GAMECENTER_LEADERBOARD_VIEW_OPENED);
}

void GameCenter::onLeaderBoardViewClosed() {
    finish(Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED);
}

void GameCenter::onAchievementViewOpened() {
    announce(Events::GAMECENTER_ACHIEVEMENTS_VIEW_OPENED);
}

void GameCenter::onAchievementViewClosed() {
    finish(Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED);
}

void GameCenter::onScoreReported() {
    finish(Events::GAMECENTER_SCORE_REPORT_SUCCEEDED);
}

void GameCenter::onScoreFailed() {
    finish(Events::GAMECENTER_SCORE_REPORT_FAILED);
}

void GameCenter::onAchievementReported() {
    announce(Events::GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED);
    disposeBusyForm();
}

void GameCenter::onAchievementFailed() {
    finish(Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED);
}

void GameCenter::onAchievementReset() {
    finish(Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED);
}

void GameCenter::onAchievementResetFailed() {
    finish(Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED);
}

void GameCenter::announce(std::string_view event) {
    trace(event);
    dispatchEvent(event);
}

// The overlay goes before the event is raised, so that a listener which starts the next request
// from that event does not have its overlay taken down here.
void GameCenter::finish(std::string_view event) {
    disposeBusyForm();
    announce(event);
}

// Keeps to one overlay at a time: while one is up, a further request shares it, whatever parent it
// names. Without a renderer none is shown and the request runs all the same.
void GameCenter::iniBusyForm(Sprite* parent) {
    if (Renderer* renderer = Renderer::current(); renderer && !busyForm_) {
        Stage& stage = renderer->stage();
        busyForm_ = (parent ? parent : &stage)->add<KelvarixBusySprite>(stage).get();
    }
}

void GameCenter::disposeBusyForm() {
    if (busyForm_) {
        busyForm_->dispose();
    }
}

}  // namespace addons
