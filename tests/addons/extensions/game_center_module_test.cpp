/*
 * Checks how game center requests become service calls and how the service's answers become
 * events, with a busy overlay over the stage while an answer is awaited. A report or reset by a
 * player who is not signed in asks for a sign-in and waits for its outcome, whereas a leaderboard
 * opens at once. The fake service only records calls, so each test plays the service's part: it
 * sets signedIn and dispatches the answers itself.
 */
#include "addons/extensions/game_center_module.h"

#include "addons/addons_fixture.h"
#include "addons/view/busy_sprite.h"
#include "platform/display/input/input.h"
#include "platform/display/quad.h"
#include "platform/services/game_service.h"

namespace addons {
namespace {

using namespace platform;
using testing::ElementsAre;

struct Service final : GameService {
    bool isAvailable() const override { return true; }
    bool areBannersAvailable() const override { return false; }
    void enableBanners() override {}
    bool isAuthenticated() const override { return signedIn; }
    void authenticate() override { calls.emplace_back("sign in"); }
    void showLeaderBoard(std::string_view category) override { calls.emplace_back(category); }
    void showAchievements() override { calls.emplace_back("achievements"); }
    void reportScore(std::string_view /*category*/, std::int32_t score) override {
        calls.push_back(std::to_string(score));
    }
    void reportAchievement(std::string_view identifier, double /*percentage*/) override {
        calls.emplace_back(identifier);
    }
    void resetAchievements() override { calls.emplace_back("reset"); }

    // Set by the tests alone. authenticate() leaves it as it is, which makes it possible to
    // announce a successful sign-in while the player is still out.
    bool signedIn = false;
    support::Lines calls;
};

class GameCenter : public AddonsFixture {
protected:
    // The service has to be provided before start(). A null one stands for a platform without a
    // game service.
    void startWith(const std::shared_ptr<Service>& provider) {
        provide<GameService>(provider);
        start();
        // Fills the stage so that a touch hits something even when no overlay is up; busy() reads
        // the parent of whatever it finds.
        renderer().stage().add<Quad>(768, 1024, kWhite);
        listen(
            module(),
            {Events::GAMECENTER_LEADERBOARD_VIEW_OPENED, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED,
             Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED, Events::GAMECENTER_SCORE_REPORT_SUCCEEDED,
             Events::GAMECENTER_SCORE_REPORT_FAILED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED,
             Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED});
    }

    static KelvarixGameCenterModule& module() { return Addons::gamecenter(); }
    /// Whether the overlay takes a touch.
    static bool busy() {
        // The overlay lies on top and its shade takes the touch, so the parent of the object hit
        // is the busy sprite. Without the overlay the white quad is hit, and the cast gives null.
        return dynamic_cast<KelvarixBusySprite*>(Input::objectAt({9, 9})->parent());
    }

    std::shared_ptr<Service> service = std::make_shared<Service>();
};

TEST_F(GameCenter, WithoutAServiceEveryRequestEndsInsideItsCall) {
    startWith(nullptr);
    module().showLeaderBoard("arcade");
    module().showAchievements();
    module().submitScoreToLeaderBoard("arcade", 1);
    module().takeAchievement("gold", 100);
    module().resetAchievements();
    // No frame runs and no event is dispatched between the requests and this check, so the five
    // answers must have come from within the calls, in the order of the requests. The literal
    // strings also pin the values of the event constants.
    EXPECT_THAT(
        heard,
        ElementsAre("gamecenter_leaderboard_view_close", "gamecenter_achievements_view_close",
                    "gamecenter_score_report_failed", "gamecenter_achievement_report_failed",
                    "gamecenter_achievement_reset_failed"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(module().isUserAuthenticated());
}

TEST_F(GameCenter, OneReportWaitsForSignInAndASecondFails) {
    startWith(service);
    module().submitScoreToLeaderBoard("arcade", -3.7);
    EXPECT_TRUE(busy());
    // Only one report can wait. The second fails at once and takes the overlay down, but the first
    // stays pending and is sent after the sign-in below.
    module().takeAchievement("gold", 100);
    EXPECT_THAT(takeHeard(), ElementsAre(Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED));
    EXPECT_FALSE(busy());

    // The flag must be set before the event: with signedIn still false, AUTH_SUCCEEDED fails the
    // request, as the next test shows.
    service->signedIn = true;
    service->dispatchEvent(GameService::AUTH_SUCCEEDED);
    // The refused achievement never reaches the service, and the score of -3.7 arrives as -3, cut
    // toward zero.
    EXPECT_THAT(service->calls, ElementsAre("sign in", "sign in", "-3"));
    // The overlay is back because the report itself now waits for its answer.
    EXPECT_TRUE(busy());
    service->dispatchEvent(GameService::SCORE_REPORTED);
    EXPECT_THAT(heard, ElementsAre(Events::GAMECENTER_SCORE_REPORT_SUCCEEDED));
    EXPECT_FALSE(busy());
}

TEST_F(GameCenter, ASignInThatLeavesThePlayerOutFailsTheRequestOnce) {
    startWith(service);
    for (const auto outcome : {GameService::AUTH_FAILED, GameService::AUTH_SUCCEEDED}) {
        service->calls.clear();
        module().resetAchievements();
        service->dispatchEvent(outcome);
        // The repeated outcome must find no request left; otherwise the failure would be heard
        // twice.
        service->dispatchEvent(outcome);
        EXPECT_THAT(takeHeard(), ElementsAre(Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED));
        EXPECT_THAT(service->calls, ElementsAre("sign in"));
        EXPECT_FALSE(busy());
    }
}

TEST_F(GameCenter, OnlyAReportedAchievementIsAnnouncedWhileTheOverlayIsStillUp) {
    service->signedIn = true;
    startWith(service);
    // startWith() does not listen for these two events, so heard holds nothing but the state of
    // the overlay at the moment of each announcement.
    for (const auto event : {Events::GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED,
                             Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED}) {
        module().addEventListener(event, run.get(),
                                  [this] { heard.emplace_back(busy() ? "up" : "gone"); });
    }
    // Both passes ask for an achievement, yet the second is ended by the answer to a reset. The
    // reported achievement is announced before the overlay goes, the reset after it.
    for (const auto answer : {GameService::ACHIEVEMENT_REPORTED, GameService::RESET_SUCCEEDED}) {
        module().takeAchievement("gold", 100);
        service->dispatchEvent(answer);
        EXPECT_FALSE(busy());
    }
    EXPECT_THAT(heard, ElementsAre("up", "gone"));
}

TEST_F(GameCenter, AViewOpensWithoutSignInOverAnOverlayThatFadesInLate) {
    startWith(service);
    service->calls.clear();
    // Stretches the content of the stage to x = 1300. A spinner centred on that would sit at 650,
    // while half of the 768 wide screen is 384.
    renderer().stage().add<Quad>(300, 100, kWhite)->x = 1000;
    module().showLeaderBoard("arcade");
    service->dispatchEvent(GameService::LEADERBOARD_OPENED);
    EXPECT_THAT(service->calls, ElementsAre("arcade"));
    // The shade is found by a touch while its alpha is still 0, so it blocks input from the start,
    // before anything can be seen.
    const DisplayObject& shade = *Input::objectAt({9, 9});
    EXPECT_EQ(shade.parent()->children().back()->position(), (Point{384, 512}))
        << "the spinner, whatever lies off the screen";
    frames(5);
    EXPECT_EQ(shade.alpha, 0);
    // After 5 frames nothing shows yet; after 16 the shade has reached its 0.5. An answer that
    // comes quickly therefore causes no flicker.
    frames(11);
    EXPECT_EQ(shade.alpha, 0.5);

    service->dispatchEvent(GameService::LEADERBOARD_CLOSED);
    EXPECT_THAT(heard, ElementsAre(Events::GAMECENTER_LEADERBOARD_VIEW_OPENED,
                                   Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED));
    EXPECT_FALSE(busy());
}

}  // namespace
}  // namespace addons
