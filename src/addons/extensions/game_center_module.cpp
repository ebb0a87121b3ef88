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

struct Relay {
    std::string_view heard;
    std::string_view raised;
};

constexpr Relay kOpenings[] = {
    {GameService::LEADERBOARD_OPENED, Events::GAMECENTER_LEADERBOARD_VIEW_OPENED},
    {GameService::ACHIEVEMENTS_OPENED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_OPENED},
};

/// The overlay is gone by the time that these are raised.
constexpr Relay kClosings[] = {
    {GameService::LEADERBOARD_CLOSED, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED},
    {GameService::ACHIEVEMENTS_CLOSED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED},
    {GameService::SCORE_REPORTED, Events::GAMECENTER_SCORE_REPORT_SUCCEEDED},
    {GameService::SCORE_FAILED, Events::GAMECENTER_SCORE_REPORT_FAILED},
    {GameService::ACHIEVEMENT_FAILED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED},
    {GameService::RESET_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED},
    {GameService::RESET_FAILED, Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED},
};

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
    if (available()) {
        subscribe();
    }
    login();
}

bool GameCenter::available() const {
    return service_ && service_->isAvailable();
}

bool GameCenter::isUserAuthenticated() const {
    return available() && service_->isAuthenticated();
}

void GameCenter::subscribe() {
    service_->addEventListener(GameService::AUTH_SUCCEEDED, this, [this] { checkSteck(true); });
    service_->addEventListener(GameService::AUTH_FAILED, this, [this] { checkSteck(false); });
    for (const Relay& relay : kOpenings) {
        service_->addEventListener(relay.heard, this, [this, relay] { announce(relay.raised); });
    }
    for (const Relay& relay : kClosings) {
        service_->addEventListener(relay.heard, this, [this, relay] { finish(relay.raised); });
    }
    service_->addEventListener(GameService::ACHIEVEMENT_REPORTED, this, [this] {
        announce(Events::GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED);
        disposeBusyForm();
    });
}

void GameCenter::showLeaderBoard(std::string_view category, Sprite* busyParent) {
    trace(fmt::format("showLeaderBoard {}", category));
    if (begin(busyParent, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED)) {
        service_->showLeaderBoard(category);
    }
}

void GameCenter::showAchievements(Sprite* busyParent) {
    trace("showAchievements");
    if (begin(busyParent, Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED)) {
        service_->showAchievements();
    }
}

void GameCenter::submitScoreToLeaderBoard(std::string_view category, double score,
                                          Sprite* busyParent) {
    trace(fmt::format("submitScoreToLeaderBoard {} {}", category, score));
    const auto send = [category = std::string(category), score](GameService& to) {
        to.reportScore(category, toInt32(score));
    };
    submit({.send = send,
            .failureEvent = Events::GAMECENTER_SCORE_REPORT_FAILED,
            .refusal = "Can't submit score, becouse stack is full, wait to previous request"},
           busyParent);
}

void GameCenter::takeAchievement(std::string_view identifier, double percentage,
                                 Sprite* busyParent) {
    trace(fmt::format("takeAchievement {} {}", identifier, percentage));
    const auto send = [identifier = std::string(identifier), percentage](GameService& to) {
        to.reportAchievement(identifier, percentage);
    };
    submit({.send = send,
            .failureEvent = Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED,
            .refusal = "Can't take achievement, becouse stack is full, wait to previous request"},
           busyParent);
}

void GameCenter::resetAchievements(Sprite* busyParent) {
    trace("resetAchievements");
    submit({.send = &GameService::resetAchievements,
            .failureEvent = Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED,
            .refusal = "Can't reset achievements, stack is full, wait to previous request"},
           busyParent);
}

bool GameCenter::begin(Sprite* busyParent, std::string_view eventIfUnavailable) {
    if (!available()) {
        finish(eventIfUnavailable);
        return false;
    }
    iniBusyForm(busyParent);
    return true;
}

void GameCenter::submit(const Request& request, Sprite* busyParent) {
    if (!begin(busyParent, request.failureEvent)) {
        return;
    }
    if (service_->isAuthenticated()) {
        request.send(*service_);
    } else if (pending_) {
        trace(request.refusal);
        finish(request.failureEvent);
    } else {
        pending_ = request;
        login();
    }
}

void GameCenter::login() {
    trace("User is not login. Trying to login...");
    if (available()) {
        service_->authenticate();
    } else {
        checkSteck(false);
    }
}

void GameCenter::checkSteck(bool signedIn) {
    trace(signedIn ? GameService::AUTH_SUCCEEDED : GameService::AUTH_FAILED);
    if (!pending_) {
        return;
    }
    // The slot stays taken meanwhile, so a player who still counts as signed out is not asked
    // again.
    const Request request = *pending_;
    if (signedIn) {
        submit(request, nullptr);
    } else {
        finish(request.failureEvent);
    }
    pending_.reset();
}

void GameCenter::announce(std::string_view event) {
    trace(event);
    dispatchEvent(event);
}

void GameCenter::finish(std::string_view event) {
    disposeBusyForm();
    announce(event);
}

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
