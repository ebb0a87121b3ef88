/*
 * Feeds score pages to the score dialog and checks the podium, the list, the tabs, the player's
 * own row and the links. offer() hands over a page and tells whether it was taken; send() builds a
 * complete page, requires it to be taken and lets the display settle. Pressing a tab raises an
 * engine event, and the dialog then takes no clicks until the next page arrives.
 */
#include "portal_engine/modules/forms/form_view_score.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "portal_engine/dialog_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Lines = std::vector<std::string>;

constexpr auto kChangeBoard = EngineEvent::SCORE_LIST_CHANGE_LEADER_BOARD;
constexpr auto kChangeFilter = EngineEvent::SCORE_LIST_CHANGE_FILTER;

class FormViewScoreTest : public DialogFixture {
protected:
    FormViewScoreTest() {
        show("FormViewScore");
        hear(*engine, {kChangeBoard, kChangeFilter});
    }

    bool offer(const Value& page) { return dynamic_cast<FormViewScore&>(*form).offer(page); }

    // Ratings run from 1 and scores fall from 89, so row 5 has 85 points.
    static List rows(int count) {
        List made;
        for (int rating = 1; rating <= count; ++rating) {
            made.emplace_back(
                Record{{"rating", rating}, {"user_nickname", "P"}, {"score", 90 - rating}});
        }
        return made;
    }

    void send(const List& scores, std::string_view filter = "filter_top",
              const Value& own = nullptr) {
        // The first id holds characters that are special in addresses, and the second is a number,
        // so both kinds must work as tab names and in events.
        const List boards{Record{{"id", "a/b?c"}, {"name", "Arcade"}, {"default", 1}},
                          Record{{"id", 7}, {"name", "Relax"}, {"default", 0}}};
        const Record board{{"leader_board_sort", filter},
                           {"structure", boards},
                           {"score", scores},
                           {"my_score", own}};
        EXPECT_TRUE(offer(Record{{"game_name", "Ostrevane"}, {"leader_board", board}}));
        host.wait(500);
    }
};

TEST_F(FormViewScoreTest, CentresThePodiumAndListsTheRest) {
    // The podium holds at most three rows, centred around 218: two stand at 121 and 314, three at
    // 25, 218 and 411. The counts run through one form, so each page must replace the rows of the
    // last.
    const std::pair<int, std::vector<double>> kCases[] = {
        {0, {}}, {1, {218}}, {2, {121, 314}}, {5, {25, 218, 411}}};
    for (const auto& [count, expected] : kCases) {
        send(rows(count));
        std::vector<double> places;
        for (const auto* row : all("ScoreItem1")) {
            places.push_back(row->x);
        }
        EXPECT_EQ(places, expected);
    }
    EXPECT_EQ(frame("medal", all("ScoreItem1").at(2)), 3);
    // Of five rows three are on the podium, which leaves ratings 4 and 5 for the list.
    ASSERT_THAT(all("ScoreItem2"), SizeIs(2));
    EXPECT_EQ(text("index", all("ScoreItem2")[1]), "# 5");
    EXPECT_EQ(text("score", all("ScoreItem2")[1]), "85");
}

TEST_F(FormViewScoreTest, WhatAPageLacksReadsAsEmptyAndOneItCannotReadChangesNothing) {
    send(rows(2), "filter_weekly");
    // The last page has a number where a list of scores belongs. A refused page must leave the
    // rows and the chosen filter as they were.
    for (const Value& page :
         List{nullptr, "junk", Record{{"leader_board", Record{{"score", 3}}}}}) {
        EXPECT_FALSE(offer(page));
        EXPECT_THAT(all("ScoreItem1"), SizeIs(2));
        EXPECT_EQ(dynamic_cast<MovieClip&>(*all("filter_weekly").at(0)).currentFrame(), 1);
    }
    // A null row still gets its place, with empty texts and no medal.
    send({nullptr});
    Sprite* row = all("ScoreItem1").at(0);
    EXPECT_EQ(text("user_name", row) + text("score", row) + text("time", row), "");
    EXPECT_FALSE(at("medal", row).visible);
    EXPECT_THAT(all("RadioButtonLeaderBoard"), SizeIs(2));
}

TEST_F(FormViewScoreTest, BuildsNoMoreTabsAndRowsThanAPageMayCostAndSaysSo) {
    Lines lines;
    perRun<Log>().report = [&lines](std::string_view line) { lines.emplace_back(line); };
    constexpr int kBoards = 40;
    constexpr int kRows = 2000;
    List boards;
    for (int id = 0; id < kBoards; ++id) {
        boards.emplace_back(Record{{"id", id}, {"name", "B"}});
    }
    // Nothing past the bounds is read, so nothing there refuses the page.
    boards.emplace_back(Record{{"id", List{1, 2}}});
    List scores = rows(kRows);
    scores.emplace_back(Record{{"user_nickname", List{1, 2}}});
    const Record page{{"leader_board", Record{{"structure", boards}, {"score", scores}}}};

    EXPECT_TRUE(offer(page));
    EXPECT_THAT(all("RadioButtonLeaderBoard"), SizeIs(FormViewScore::kMostBoards));
    EXPECT_THAT(all("ScoreItem1"), SizeIs(3));
    // The row limit includes the podium, so the list gets three fewer.
    EXPECT_THAT(all("ScoreItem2"), SizeIs(FormViewScore::kMostRows - 3));
    // The reports give the full counts received, 41 boards and 2001 rows, and not the number
    // shown.
    EXPECT_THAT(lines, ElementsAre(HasSubstr(fmt::format("{} boards", kBoards + 1)),
                                   HasSubstr(fmt::format("{} rows", kRows + 1))));
}

TEST_F(FormViewScoreTest, ShowsAFlagOnlyForACountryOfTheTable) {
    // Lower-case ua is accepted. A code or name outside the table, a path or a missing country
    // leaves the flag empty without refusing the row.
    const std::pair<Value, int> kCases[] = {
        {"ua", 1}, {"ZZ", 0}, {"Rows", 0}, {"../x", 0}, {nullptr, 0}};
    for (const auto& [country, flags] : kCases) {
        send({Record{{"country", country}}});
        EXPECT_EQ(at<Sprite>("flag", all("ScoreItem1").at(0)).numChildren(), flags)
            << country.toText();
    }
}

TEST_F(FormViewScoreTest, AsksForAnotherPageAndTakesNoClicksUntilItComes) {
    send(rows(1));
    // The filter and the board already shown raise nothing when pressed.
    press("filter_top");
    press("board_a/b?c");
    EXPECT_THAT(heard, IsEmpty());

    press("filter_weekly");
    // The filter request is still open, so neither the other board nor the close button may react
    // until the next send().
    press("board_7");
    tap("btn_close");
    EXPECT_TRUE(form->active());
    EXPECT_THAT(takeHeard(), ElementsAre("event_score_list_change_filter filter_weekly"));

    send(rows(1), "filter_weekly");
    press("board_7");
    EXPECT_THAT(heard, ElementsAre("event_score_list_change_leader_board 7"));
    EXPECT_THAT(all("RadioButtonLeaderBoard"), SizeIs(2));
}

TEST_F(FormViewScoreTest, AsksAGuestToSignIn) {
    hear(*form, {FormViewScore::ON_CLICK_LOGIN});
    send(rows(5));
    // A guest has no own row and gets the sign-in box beneath the scores.
    EXPECT_THAT(all("ScoreItem3"), IsEmpty());
    EXPECT_FALSE(at("mc_login2").visible);
    tap("mc_login/btn_login");

    // The friends filter has nothing to show a guest, so the rows and the full score button give
    // way to the second sign-in box.
    send(rows(5), "filter_my_friends");
    for (const auto* hidden : {"ScoreItem1", "ScoreItem2", "btn_view_full_score"}) {
        EXPECT_THAT(all(hidden), IsEmpty()) << hidden;
    }
    tap("mc_login2/btn_login");
    EXPECT_THAT(heard, SizeIs(2));
}

TEST_F(FormViewScoreTest, ShowsThePlayersOwnRowAndEscapesTheBoardInItsLinks) {
    signIn();
    send(rows(1));
    Sprite* own = all("ScoreItem3").at(0);
    // A signed-in player without a score gets the row with placeholders, #... for the place and
    // ... for the score, and no share button.
    EXPECT_EQ(text("index", own) + text("score", own), "#......");
    EXPECT_THAT(all("btn_twitter"), IsEmpty());
    EXPECT_FALSE(at("mc_login").visible);
    // Without a score the place is not shown, and is not read.
    const Record unplaced{{"leader_board", Record{{"my_score", Record{{"rating", List{1, 2}}}}}}};
    EXPECT_TRUE(offer(unplaced));

    // A score of 0 still counts as a score. The name comes from the signed-in player, so Other in
    // the page must not appear.
    send(rows(1), "filter_top", Record{{"rating", 12}, {"score", 0}, {"user_nickname", "Other"}});
    EXPECT_EQ(text("user_name", own), "Mira");
    EXPECT_EQ(text("index", own), "# 12");
    press("btn_twitter");
    tap("btn_view_full_score");
    // The board a/b?c must become a%2Fb%3Fc both as a parameter and within a path, where a bare
    // slash or question mark would change the address.
    EXPECT_THAT(outside->opened, ElementsAre(AllOf(HasSubstr("/share-twitter/"),
                                                   EndsWith("&leader_board=a%2Fb%3Fc")),
                                             HasSubstr("/game-score-a%2Fb%3Fc/")));
}

}  // namespace
}  // namespace portal_engine
