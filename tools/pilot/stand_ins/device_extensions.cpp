/*
 * Plays the system's side of sign-in, score reports, rating prompts, banners and notifications. A
 * request is recorded at once, and where it has an outcome, an event for it is left to the
 * scheduler instead of being raised inside the call. Views take two events, one for opening and
 * one for closing after kViewMs. Questions about state are answered without a record, from fixed
 * values or from the two flags that signing in and rating set.
 */
#include "pilot/stand_ins/device_extensions.h"

#include "pilot/effects.h"
#include "platform/core/scheduler.h"
#include "platform/services/banner_ads.h"
#include "platform/services/game_service.h"
#include "platform/services/notifier.h"
#include "platform/services/rating_prompt.h"
#include "platform/services/services.h"

using namespace platform;

namespace pilot {
namespace {

/// How long the player looks at a view of the system.
constexpr double kViewMs = 500;

void record(std::string_view name, List arguments = {}) {
    recordCall("native", name, std::move(arguments));
}

// Only a view of the event's name and a reference to the extension are kept, so both must still be
// valid when the delay is over.
void raiseLater(EventDispatcher& extension, std::string_view event, double delayMs = 0) {
    scheduler().after(delayMs,
                      {&extension, [&extension, event] { extension.dispatchEvent(event); }});
}

class GameServiceStandIn final : public GameService {
public:
    bool isAvailable() const override { return true; }
    bool areBannersAvailable() const override { return true; }
    void enableBanners() override { record("gamecenter.enableBanners"); }
    bool isAuthenticated() const override { return signedIn_; }

    void authenticate() override {
        record("gamecenter.authenticate");
        // Until the scheduler runs signIn(), isAuthenticated() goes on answering false.
        scheduler().post({this, &GameServiceStandIn::signIn});
    }

    void showLeaderBoard(std::string_view category) override {
        record("gamecenter.showLeaderBoard", {category});
        raiseLater(*this, LEADERBOARD_OPENED);
        // Both delays count from this call, so the view closes 500 ms after it was asked for.
        raiseLater(*this, LEADERBOARD_CLOSED, kViewMs);
    }

    void showAchievements() override {
        record("gamecenter.showAchievements");
        raiseLater(*this, ACHIEVEMENTS_OPENED);
        raiseLater(*this, ACHIEVEMENTS_CLOSED, kViewMs);
    }

    void reportScore(std::string_view category, std::int32_t score) override {
        record("gamecenter.reportScore", {category, score});
        raiseLater(*this, SCORE_REPORTED);
    }

    void reportAchievement(std::string_view identifier, double percentage) override {
        record("gamecenter.reportAchievement", {identifier, percentage});
        // Raised for a partial percentage too: a report of 40 is answered like one of 100.
        raiseLater(*this, ACHIEVEMENT_REPORTED);
    }

    void resetAchievements() override {
        record("gamecenter.resetAchievements");
        raiseLater(*this, RESET_SUCCEEDED);
    }

private:
    void signIn() {
        // Set before the event, so that a listener that asks isAuthenticated() already gets true.
        signedIn_ = true;
        dispatchEvent(AUTH_SUCCEEDED);
    }

    bool signedIn_ = false;
};

class RatingPromptStandIn final : public RatingPrompt {
public:
    bool isSupported() const override { return true; }
    void setAutoPrompt(bool on) override { record("ratebox.setAutoPrompt", {on}); }
    void recordLaunch() override { record("ratebox.recordLaunch"); }
    // The thresholds given to create() are recorded but have no bearing on this.
    bool conditionsMet() const override { return true; }
    bool isVersionRated() const override { return rated_; }

    // Records one flat list of ten arguments: the store's identifier, the five texts in the order
    // of listOf(), then the four thresholds. Nothing is shown and no event follows.
    void create(std::string_view storeId, const Texts& texts, const Thresholds& due) override {
        List arguments = listOf(texts);
        arguments.emplace(arguments.begin(), storeId);
        arguments.insert(arguments.end(), {due.launches, due.events, due.days, due.daysAfterLater});
        record("ratebox.create", std::move(arguments));
    }

    void show(const Texts& texts) override {
        record("ratebox.show", listOf(texts));
        // Takes effect at once, so isVersionRated() is true while the view is still open, 500 ms
        // before RATE_SELECTED.
        rated_ = true;
        raiseLater(*this, DISPLAYED);
        raiseLater(*this, RATE_SELECTED, kViewMs);
    }

private:
    static List listOf(const Texts& texts) {
        return {texts.title, texts.message, texts.rateNow, texts.notNow, texts.never};
    }

    bool rated_ = false;
};

class BannerStandIn final : public BannerAds {
public:
    bool isSupported() const override { return true; }
    void create(std::string_view edge) override { record("banner.create", {edge}); }
    void setAttached(bool attached) override { record("banner.setAttached", {attached}); }
};

class NotifierStandIn final : public Notifier {
public:
    // Leaves nothing but the record: no event follows, and nothing is scheduled for the
    // notification.
    void post(std::string_view code, const LocalNotification& notification) override {
        record("notification.post",
               {code, notification.title, notification.body, notification.number});
    }
};

}  // namespace

// Every call makes new objects, so the player starts signed out and with the game unrated.
void provideDeviceExtensions() {
    provide<GameService>(std::make_shared<GameServiceStandIn>());
    provide<RatingPrompt>(std::make_shared<RatingPromptStandIn>());
    provide<BannerAds>(std::make_shared<BannerStandIn>());
    provide<Notifier>(std::make_shared<NotifierStandIn>());
}

}  // namespace pilot
