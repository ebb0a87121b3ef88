/*
 * Feeds medals into the list dialog and the toast layer and checks the display objects that
 * result. The list tests work on one form shown by the fixture's constructor and refill it by
 * raising the list event with a tab name. The toast test calls the layer directly and steps the
 * host's clock to see toasts appear, close ranks and go.
 */
#include "portal_engine/dialog_fixture.h"
#include "portal_engine/modules/forms/form_achivments.h"
#include "portal_engine/modules/forms/form_view_achivments.h"
#include "portal_engine/modules/structure/structure_achivment.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The id doubles as the English name, so a row's title can be checked against the id passed here.
std::shared_ptr<StructureAchivment> medal(std::string_view id, int taken = 0) {
    return std::make_shared<StructureAchivment>(
        Record{{"id", id}, {"name", Record{{"ENG", id}}}, {"points", 10}, {"taken", taken}});
}

class MedalListTest : public DialogFixture {
protected:
    MedalListTest() { show("FormViewAchivments"); }

    void send(std::string_view tab) {
        // The data stays the same whatever the tab: one held medal, then one locked. The expected
        // row counts and the use of row 1 as the locked medal depend on that order.
        EngineEvent::raise(
            EngineEvent::VIEW_ACHIVMENT_LIST_ON_DATA,
            Record{{"value", List{medal("Held", 1), medal("Locked")}}, {"filter", tab}});
        host.wait(500);
    }
};

TEST_F(MedalListTest, EachTabHasItsRowsAndAGuestSeesOnlyTheFirst) {
    struct Case {
        bool signedIn;
        const char* tab;
        std::size_t ownRows;
        std::size_t friendsRows;
    };
    // A signed-in player gets one row under filter_my, for the held medal, and two of the other
    // row class under filter_friends. A guest gets rows under filter_all alone.
    const Case kCases[] = {{false, "filter_all", 2, 0},
                           {false, "filter_my", 0, 0},
                           {false, "filter_friends", 0, 0},
                           {true, "filter_my", 1, 0},
                           {true, "filter_friends", 0, 2}};
    for (const auto& [signedIn, tab, ownRows, friendsRows] : kCases) {
        EngineGlobal::set_login(signedIn);
        send(tab);
        EXPECT_THAT(all("AssetAchivmentItem"), SizeIs(ownRows)) << tab;
        EXPECT_THAT(all("AssetAchivmentItem2"), SizeIs(friendsRows)) << tab;
        // The sign-in prompt stands in for an empty list: with 0 + 0 rows it must show, with 2 + 0
        // it must not.
        EXPECT_EQ(at("mc_login").visible, ownRows + friendsRows == 0) << tab;
    }
}

TEST_F(MedalListTest, AsksOnlyForAnotherTabAndLetsAGuestSignIn) {
    hear(*engine, {EngineEvent::ACHIVMENT_LIST_CHANGE_TAB});
    hear(*form, {FormViewAchivments::ON_CLICK_LOGIN});
    send("filter_all");
    // Pressing the tab already shown raises nothing. The press on filter_my raises the event, and
    // the one on filter_friends, made before new data has come, adds none.
    press("filter_all");
    press("filter_my");
    press("filter_friends");
    send("filter_my");
    tap("mc_login/btn_login");
    EXPECT_THAT(heard, ElementsAre("event_achivment_list_change_tab filter_my", "on_click_login"));
}

TEST_F(MedalListTest, AMedalWonMeanwhileTurnsToHeldInPlace) {
    send("filter_all");
    // The row is fetched once and read after both events, so a list rebuilt on a win would not do.
    // Another medal's id must leave it on frame 2; its own id turns it to 1.
    Sprite* row = all("AssetAchivmentItem").at(1);
    EXPECT_EQ(text("txt_title", row), "Locked");
    EngineEvent::raise(EngineEvent::TAKE_ACHIVMENT, "Held");
    EXPECT_EQ(frame("checker_bg", row), 2);
    EngineEvent::raise(EngineEvent::TAKE_ACHIVMENT, "Locked");
    EXPECT_EQ(frame("checker_bg", row), 1);
    EXPECT_EQ(frame("points_bg", row), 1);
}

using MedalToastTest = DialogFixture;

TEST_F(MedalToastTest, ToastsStackCloseRanksAndLetTouchesThrough) {
    show("FormAchivments");
    auto& layer = dynamic_cast<FormAchivments&>(*form);
    // Handing over a list prepares medals without showing a toast. Being in that list is no
    // condition either: "Unprepared" gets its toast below.
    layer.takeAchivments({medal("First"), medal("Never")});
    EXPECT_THAT(all("AchivmentElement"), IsEmpty());

    layer.takeAchivment(medal("First"));
    host.wait(1000);
    layer.takeAchivment(medal("Unprepared"));
    const auto toasts = all("AchivmentElement");
    ASSERT_THAT(toasts, SizeIs(2));
    // Toasts stack upwards with a gap of 4. At a height of 50 the pitch would be 54, putting the
    // first at y -54 and the second at -108.
    const double pitch = toasts[0]->height() + 4;
    EXPECT_EQ(toasts[0]->position(), (Point{4, -pitch}));
    EXPECT_EQ(toasts[1]->position(), (Point{4, -2 * pitch}));
    EXPECT_EQ(text("txt_title", toasts[1]), "Unprepared");
    EXPECT_EQ(Input::objectAt(toasts[0]->bounds(nullptr).center()), nullptr);

    // The first toast is now 2700 ms old and gone, while the second, at 1700 ms, has moved into
    // its place. After 700 ms more the second has gone as well.
    host.wait(1700);
    EXPECT_THAT(all("AchivmentElement"), ElementsAre(toasts[1]));
    EXPECT_EQ(toasts[1]->y, -pitch);
    host.wait(700);
    EXPECT_THAT(all("AchivmentElement"), IsEmpty());
}

}  // namespace
}  // namespace portal_engine
