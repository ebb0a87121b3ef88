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
        ASSERT_TRUE(waitUntil([&] { return showsText(name); }));
        ASSERT_TRUE(waitUntil([&] { return !showsText(name); }));
    }

    void chooseTab(std::string_view tab) {
        choose(Dialog::kMedals, tab);
        waitUntilGone("pere");
    }
};

TEST_F(PortalMedalList, AGuestsMedalsAreSentAfterTheSignInAndAreOnTheList) {
    startAsGuest();
    unlock("Biologist");
    unlock("Endless Life");
    EXPECT_THAT(events(), IsEmpty());

    api("viewMedals");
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
    EXPECT_EQ(lastCall("getAchivments")["filter"].text(), "filter_my");
}

TEST_F(PortalMedalList, TryAgainRepeatsARefusedSave) {
    startAsGuest();
    unlock("Biologist");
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
    EXPECT_EQ(countOf("getAchivments"), 0);
    closeDialog(Dialog::kMedals);
    EXPECT_THAT(events(), ElementsAre("event_view_medals_done"));
}

}  // namespace
