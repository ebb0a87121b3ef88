/*
 * Follows medals from the game's unlockMedal through the toast to the portal's list. What a guest
 * unlocks is held back until the sign-in; only then is it sent by takeAchivments and announced to
 * the game. The tests therefore check the portal's recorded calls and the order of events as well
 * as the texts on the screen.
 */
#include "pilot/sighting.h"
#include "portal_engine/remoting/gateways/game_gateway.h"
#include "scenarios/portal_scenario.h"

using namespace platform;

using dev_portal::Failure;
using support::Dialog;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using portal_engine::GameGateway;

/// A sample player without medals.
constexpr std::string_view kNewcomer = "Sam";

class PortalMedalList : public support::PortalScenario {
protected:
    /// Also waits until the toast has gone.
    void unlock(std::string_view name) {
        api("unlockMedal", {medalId(name), name});
        // The first wait keeps the second from passing before the toast has come up. Once both are
        // over, the name on the screen can only come from the list. A failed ASSERT_TRUE leaves
        // just this method, and the test goes on.
        ASSERT_TRUE(waitUntil([&] { return showsText(name); }));
        ASSERT_TRUE(waitUntil([&] { return !showsText(name); }));
    }

    void chooseTab(std::string_view tab) {
        choose(Dialog::kMedals, tab);
        // Callers read the list right after this, so it must not return while "pere" is still
        // there.
        waitUntilGone("pere");
    }

    /// How opaque the toast on the screen is, and its picture within it; none while there is no
    /// toast, and 0 for a picture that is not there.
    static std::optional<std::pair<double, double>> toastAndPicture() {
        // One snapshot serves all three searches, so that the alphas belong to the same moment.
        const auto seen = pilot::visibleObjects();
        const auto toast = std::ranges::find(seen, "AchivmentElement", [](const auto& sighting) {
            return sighting.object->className();
        });
        if (toast == seen.end()) {
            return std::nullopt;
        }
        const auto holder = std::ranges::find_if(seen, [&](const pilot::Sighting& sighting) {
            return sighting.object->name == "image" && sighting.object->isWithin(*toast->object);
        });
        const auto picture = std::ranges::find_if(seen, [&](const pilot::Sighting& sighting) {
            // The holder is tested first, since the end of the list must not be dereferenced.
            return holder != seen.end() && sighting.object->className() == "Image" &&
                   sighting.object->isWithin(*holder->object);
        });
        // A sighting's alpha includes that of its parents. Divided by the toast's it leaves the
        // picture's own: 0.7 / 0.7 gives 1 while both fade in together.
        return std::pair{toast->alpha, picture == seen.end() ? 0 : picture->alpha / toast->alpha};
    }
};

TEST_F(PortalMedalList, EveryMedalsPictureIsAskedForWithTheListAndShowsInFullInItsToast) {
    const auto pictureRequests = [this] {
        return std::ranges::count_if(portal->requests(), [](const std::string& path) {
            return path.starts_with("/pictures/");
        });
    };
    startAsGuest();
    // Copied before the API is asked for the medals, so that the pictures in it were requested by
    // the start alone.
    const auto requested = portal->requests();
    const Value medals = api("medals");
    for (const Value& medal : medals.list()) {
        // The portal records paths only, so its origin is cut off the picture's address.
        const std::string picture = medal["image"].text().substr(portal->origin().size());
        EXPECT_THAT(requested, Contains(picture));
    }
    const auto picturesBefore = pictureRequests();

    constexpr double kSoonAfterMs = 100;
    api("unlockMedal", {medalId("Pupil"), "Pupil"});
    wait(kSoonAfterMs);
    const auto shown = toastAndPicture();
    ASSERT_TRUE(shown);
    // The toast is fading in; its picture has long been in, and adds no fade of its own.
    EXPECT_GT(shown->first, 0.5);
    EXPECT_LT(shown->first, 0.9);
    EXPECT_DOUBLE_EQ(shown->second, 1);
    EXPECT_EQ(pictureRequests(), picturesBefore);
}

TEST_F(PortalMedalList, AGuestsMedalsAreSentAfterTheSignInAndAreOnTheList) {
    startAsGuest();
    unlock("Biologist");
    unlock("Endless Life");
    EXPECT_THAT(events(), IsEmpty());

    api("viewMedals");
    // This player has no medals yet, so the two sent are all that "filter_my" can show, and a
    // locked one such as Cytologist stays out.
    signIn(kNewcomer);
    chooseTab("filter_my");
    EXPECT_EQ(lastCall("takeAchivments")["medals"].list().size(), 2);
    EXPECT_THAT(texts(),
                AllOf(IsSupersetOf({"Biologist", "Endless Life"}), Not(Contains("Cytologist"))));
    closeDialog(Dialog::kMedals);
    EXPECT_THAT(events(), ElementsAre("event_medals_on_change", "event_medals_on_change",
                                      "event_view_medals_done"));

    api("viewMedals");
    awaitDialog(Dialog::kMedals);
    // Opened again, the list asks for the player's own medals without a press on the tab.
    EXPECT_EQ(lastCall("getAchivments")["filter"].text(), "filter_my");
}

TEST_F(PortalMedalList, TryAgainRepeatsARefusedSave) {
    startAsGuest();
    unlock("Biologist");
    // Just one call fails, so the repeat by btn_ok gets through. The single event below shows that
    // the refused save was not announced.
    portal->fail("takeAchivments", Failure::errorCode(GameGateway::UNKNOWN_ERROR), 1);
    api("viewMedals");
    signIn(kNewcomer);
    choose(Dialog::kAlert, "btn_ok");
    awaitDialog(Dialog::kMedals);
    EXPECT_THAT(events(), ElementsAre("event_medals_on_change"));
}

TEST_F(PortalMedalList, WithMedalsOffTheListIsEmpty) {
    switchOff("achivments");
    startAsGuest();
    api("viewMedals");
    signIn();
    chooseTab("filter_friends");
    EXPECT_FALSE(showsText("Pupil"));
    // The dialog and its sign-in still work, but the portal is never asked for medals. Closing
    // still ends in the event that a waiting game needs.
    EXPECT_EQ(countOf("getAchivments"), 0);
    closeDialog(Dialog::kMedals);
    EXPECT_THAT(events(), ElementsAre("event_view_medals_done"));
}

}  // namespace
