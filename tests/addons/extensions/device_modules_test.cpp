/*
 * Drives the rating prompt, banner and notification modules through fakes that record what reaches
 * them. A test provides its fake before start(), calls the module or dispatches an event from the
 * fake, and then compares the fake's record with the events gathered in heard. The first test
 * provides no fake and pins what a caller gets back when nothing stands behind a module.
 */
#include "addons/addons_fixture.h"
#include "addons/extensions/iads_module.h"
#include "addons/extensions/notification_module.h"
#include "addons/extensions/rate_box_module.h"
#include "addons/view/more_games_sprite.h"
#include "platform/services/banner_ads.h"
#include "platform/services/rating_prompt.h"

namespace addons {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using DeviceModules = AddonsFixture;

struct Prompt final : RatingPrompt {
    bool isSupported() const override { return true; }
    void create(std::string_view id, const Texts& /*texts*/, const Thresholds& /*due*/) override {
        storeId = id;
    }
    void setAutoPrompt(bool on) override { automatic = on; }
    void recordLaunch() override {}
    bool conditionsMet() const override { return true; }
    // conditionsMet() stays true, so this is the answer that changes after a prompt was shown and
    // lets a second rate() be held back.
    bool isVersionRated() const override { return !shown.empty(); }
    void show(const Texts& texts) override { shown.push_back(texts.rateNow); }

    std::string storeId;
    // Starts as true so that a false can only come from a call to setAutoPrompt().
    bool automatic = true;
    support::Lines shown;
};

struct Banner final : BannerAds {
    bool isSupported() const override { return true; }
    void create(std::string_view at) override { edge = at; }
    void setAttached(bool on) override { attached = on; }

    std::string edge;
    bool attached = false;
};

TEST_F(DeviceModules, AreInertWithoutTheirExtensions) {
    start({.adsPosition = 1});
    listen(Addons::ratebox(), {Events::RATEBOX_RATED});
    // With no prompt to show, rate() still ends in RATEBOX_RATED, so whoever waits for that event
    // can go on.
    Addons::ratebox().rate();
    Addons::iads().show();
    EXPECT_EQ(Addons::notifications().sendNotification(Events::NOTIFICATION_NEW_GAMES, 3), 3U);
    EXPECT_THAT(heard, ElementsAre(Events::RATEBOX_RATED));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(DeviceModules, TheRatingPromptShowsOnlyWhenDueAndInTheLanguageOfTheMoment) {
    for (const auto& [on, storeId] :
         {std::pair(Platform::Android, ""), std::pair(Platform::Ios, "4711")}) {
        newRun(on);
        const auto prompt = std::make_shared<Prompt>();
        provide<RatingPrompt>(prompt);
        start();
        EXPECT_EQ(prompt->storeId, storeId);
        EXPECT_FALSE(prompt->automatic);

        listen(Addons::ratebox(), {Events::RATEBOX_RATED});
        // The language changes after create() and before rate(), so the German text proves that
        // the texts are picked at the moment of showing.
        Addons::setLanguage("de");
        Addons::ratebox().rate();
        Addons::ratebox().rate();
        EXPECT_THAT(prompt->shown, ElementsAre("Jetzt bewerten"));
        EXPECT_THAT(heard, IsEmpty());
        // Showing the prompt announces nothing; only the player's answer, here a refusal, brings
        // the event.
        prompt->dispatchEvent(RatingPrompt::NEVER_SELECTED);
        EXPECT_THAT(heard, ElementsAre(Events::RATEBOX_RATED));
    }
}

TEST_F(DeviceModules, TheBannerKeepsItsChoiceAndMakesWayForTheMoreGamesScreen) {
    const auto banner = std::make_shared<Banner>();
    provide<BannerAds>(banner);
    // The choice is made before start() and must outlast it: the banner gets its edge but is not
    // attached, not even when the screen opened below goes away again.
    Addons::iads().hide();
    start({.adsPosition = 2});
    EXPECT_EQ(banner->edge, "bottom");
    Addons::getMoreGamesForm()->dispose();
    EXPECT_FALSE(banner->attached);

    Addons::iads().show();
    const auto screen = Addons::getMoreGamesForm();
    EXPECT_FALSE(banner->attached);
    screen->dispose();
    EXPECT_TRUE(banner->attached);

    listen(Addons::iads(), {Events::IADS_BEGIN, Events::IADS_FINISHED});
    // The first completion has no beginning to end and the second start repeats the first, so four
    // actions leave one pair of events.
    for (const auto event : {Banner::ACTION_COMPLETE, Banner::ACTION_STARTING,
                             Banner::ACTION_STARTING, Banner::ACTION_COMPLETE}) {
        banner->dispatchEvent(event);
    }
    EXPECT_THAT(heard, ElementsAre(Events::IADS_BEGIN, Events::IADS_FINISHED));
}

}  // namespace
}  // namespace addons
