/*
 * Checks what the portal engine does for a game that calls it, either through the API by name or
 * through an action list. The tests start the game as a guest or signed in, make their calls, and
 * then compare the events that the game heard, the links opened and the calls that the portal
 * received. Reading events or effects also empties them, so each check covers only what came since
 * the last one.
 */
#include "platform/display/sprite.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "scenarios/portal_scenario.h"

using namespace platform;

using portal_engine::EngineGlobal;
using support::Dialog;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class PortalActions : public support::PortalScenario {
protected:
    // The first item of the list names the action, the rest are its arguments.
    static Value action(const List& arguments) { return EngineGlobal::engine().action(arguments); }
};

TEST_F(PortalActions, EachSettingIsAnnouncedEveryTimeAndKept) {
    startAsGuest();
    api("music", {false});
    // Without a value the action leaves music off, as the second start shows, and is still
    // announced. The unknown language is announced too, but reads back as ENG.
    action({"action_set_music"});
    api("sound", {true});
    api("language", {"no such language"});
    EXPECT_THAT(events(), ElementsAre("event_music_on_change", "event_music_on_change",
                                      "event_sound_on_change", "event_language_on_change"));

    startAsGuest();
    EXPECT_EQ(api("music"), Value(false));
    EXPECT_EQ(api("sound"), Value(true));
    EXPECT_EQ(api("language"), Value("ENG"));
}

TEST_F(PortalActions, TheSkinHasEveryElementThatAGameCanAskFor) {
    startAsGuest();
    for (const auto* property :
         {"print_image_button", "save_image_button", "send_set_button", "send_image_gallery_button",
          "apple_app_store_logo", "android_app_store_logo", "blackberry_app_store_logo",
          "facebook_logo", "twitter_logo", "portal_logo"}) {
        EXPECT_GT(api(property)["w"].toNumber(), 0) << property;
    }
    EXPECT_TRUE(api("partner_logo").isNone());
}

TEST_F(PortalActions, ThePageMayShowASectionOfTheGameInPlaceOfALink) {
    startAsGuest({"--platform", "browser", "--url", portal->origin() + "/game"});
    command("page Profile.selectLink true");
    EXPECT_EQ(action({"action_navigate", "game-score"}), Value(true));
    EXPECT_EQ(action({"action_navigate", "partner-logo"}), Value(true));
    EXPECT_THAT(effectNames("link"), IsEmpty());
    // The profile opens as a link though the page still answers true; game-score does so only once
    // the page answers false.
    api("navigateTo", {"profile"});
    command("page Profile.selectLink false");
    api("navigateTo", {"game-score"});
    EXPECT_THAT(effectNames("link"), ElementsAre(HasSubstr("/profile"), HasSubstr("/game-score")));

    // Drops the earlier questions to the page, so that the last one below can only come from
    // rateLevel.
    effects("page");
    api("rateLevel");
    const List asked = effects("page");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back()["args"], Value(List{"game-levels"}));
    EXPECT_THAT(effectNames("link"), IsEmpty());
}

TEST_F(PortalActions, OnASisterSiteTheGamesOwnSiteIsThePartner) {
    startAsGuest({"--platform", "browser", "--url", "http://morvandelle.localhost/game"});
    const Record call = lastCall("getAchivments");
    // The site is the first part of the address's host, while game_info goes on naming the game's
    // own site and no partner. Only the API presents that own site as the partner.
    EXPECT_EQ(call["site"].text(), "morvandelle");
    EXPECT_EQ(call["game_info"]["site_name"].text(), "pembrisko");
    EXPECT_TRUE(call["game_info"]["partner_name"].isNone());
    EXPECT_EQ(api("partner_name").text(), "pembrisko");
}

TEST_F(PortalActions, TheTopPanelsActionNamesSoundBeforeMusic) {
    startAsGuest();
    // Only the second flag is true, and it brings the sound button alone; music is third.
    action({"action_ini_top_panel", false, true, false});
    pressOnPanel("btn_sound");
    EXPECT_THAT(events(), ElementsAre("event_sound_on_change"));
    EXPECT_FALSE(shows("btn_music"));
    EXPECT_FALSE(shows("btn_login"));
}

TEST_F(PortalActions, AnObjectFollowsTheSettingThatItIsAssociatedWith) {
    startAsGuest();
    const auto object = std::make_shared<Sprite>();
    // An unknown setting counts as off and hides the object. Associating the same object again
    // replaces that.
    action({"action_associate", object, "no such setting"});
    EXPECT_FALSE(object->visible);
    action({"action_associate", object, "menu_more_games"});
    EXPECT_TRUE(object->visible);
}

TEST_F(PortalActions, AnOpenDialogLetsAMedalThroughAndNoOtherDialog) {
    startSignedIn();
    api("viewScore", {boardId("Arcade Mode")});
    // Refused with event_error, as the leader board already counts as open while it is still on
    // its way.
    api("viewMedals");
    api("unlockMedal", {medalId("Pupil"), "Pupil"});
    awaitDialog(Dialog::kLeaderBoard);
    EXPECT_THAT(events(), ElementsAre("event_error", "event_medals_on_change"));
    EXPECT_EQ(api("medals")[0]["unlocked"], Value(1));
}

}  // namespace
