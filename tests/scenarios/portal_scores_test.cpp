/*
 * Submits and views scores through the running game and checks the outcome on three sides: the
 * texts on screen, the API's events and the calls that the portal recorded. A failure is set up on
 * the portal before the step that meets it, usually for a single call, so that a retry gets the
 * regular reply. Reading the events also removes them, so each check covers the time since the
 * last one, and an extra read would change what later checks see. Ordinary scores go through the
 * submit dialog, while temporary ones are sent without it.
 */
#include <fmt/format.h>

#include "dev_portal/replies.h"
#include "platform/codec/json.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/remoting/gateways/game_gateway.h"
#include "scenarios/portal_scenario.h"

using namespace platform;

using dev_portal::Failure;
using portal_engine::EngineGlobal;
using support::Dialog;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

using portal_engine::GameGateway;

constexpr int kBoardSide = 6;
// Bounds the loop, so a game that does not end fails at the wait for its dialog instead of running
// forever.
constexpr int kMostTurns = 300;
constexpr double kTurnMs = 1000;
constexpr std::string_view kPause = "Form10";

class PortalScores : public support::PortalScenario {
protected:
    // The level travels as extra data beside the score; the test of a repeated submission unpacks
    // it again.
    void sendScore(double score = 500) {
        api("sendScore", {arcade, "Unused", score, Record{{"level", 3}}});
    }
    void sendTemporaryScore() { api("sendTemporaryScore", {arcade, "Unused", 500}); }

    void chooseTab(std::string_view tab) {
        choose(Dialog::kLeaderBoard, tab);
        // The same dialog stays up while the page changes, so its name alone cannot tell that the
        // new page has come.
        waitUntilGone("pere");
    }

    /// Taps the first free tile, which soon loses any game.
    void playATurn() {
        const Value board = command("state")["board"];
        for (int index = 0; index < kBoardSide * kBoardSide; ++index) {
            // Row first, then column: index 13 gives "2_1_tile", as 13 / 6 is 2 and 13 % 6 is 1.
            const auto tile = fmt::format("{}_{}_tile", index / kBoardSide, index % kBoardSide);
            // The state lists occupied tiles, so a missing entry is a free one. On a full board
            // nothing is tapped and only the time passes.
            if (board[tile].isAbsent()) {
                tap(centerOf(tile));
                break;
            }
        }
        wait(kTurnMs);
    }

    void startWithChallenge() {
        startSignedIn();
        // The second start cannot use startAsGuest, because the challenge dialog has to be
        // answered before the main menu is reached.
        launchWithPortal({"--param", "challenge=1"});
        choose(Dialog::kChallenge, "btn_play");
        bootToMainMenu();
        events();
    }

    const std::string arcade = boardId("Arcade Mode");
    const std::string relax = boardId("Relax Mode");
    // The reply itself is a success, but its key is plain text, so the failure arises in the game
    // when it unpacks the key.
    const Failure unreadableKey =
        Failure::reply(dev_portal::success(Record{{"leader_board_secure_name", "not packed"}}));
};

TEST_F(PortalScores, ALostSurvivalGameReachesTheLeaderBoardAndPlayGoesOn) {
    writeStore("OstrevaneSaveCompany", R"({"companyCompleted": true})");
    startAsGuest({"--seed", "1"});
    pressWhenReady("_AssetMainMenuPlayBtn");
    pressWhenReady("_AssetRelaxBtn");
    waitUntilReady("0_0_tile");
    // Stops as soon as the portal engine reports a modal state, which the wait below expects to be
    // the submit dialog.
    for (int turn = 0; turn < kMostTurns && !modal(); ++turn) {
        playATurn();
    }
    awaitDialog(Dialog::kSubmitScore);
    // Taken from the game's own state, then compared with the dialog, the portal's record and the
    // leader board.
    const Value score = command("state")["score"];
    EXPECT_EQ(textOf("txt_leader_board_name"), "Relax Mode");
    EXPECT_EQ(textOf("txt_score_value"), score.toText());
    choose(Dialog::kSubmitScore, "btn_submit");

    awaitDialog(Dialog::kSignIn);
    // Typed without pressing a field first, which also checks that the nickname has the focus when
    // the dialog opens. The signIn helper would hide that.
    type(dev_portal::kPlayer);
    command("key Tab");
    type("petri");
    command("key Enter");
    // The dialog's name is the same before and after the refusal; it is the wait for an idle
    // client that lets the reply arrive before the marks are checked.
    awaitDialog(Dialog::kSignIn);
    EXPECT_TRUE(marked("f_password"));
    EXPECT_FALSE(marked("f_nickname"));
    // The field still holds the first part, so typing the rest completes the password. Using fill
    // here would erase it.
    pressWhenReady("f_password");
    type("-dish");
    command("key Enter");

    // Signing in leads back to the submit dialog and does not submit by itself, so the button is
    // pressed a second time.
    choose(Dialog::kSubmitScore, "btn_submit");
    awaitDialog(Dialog::kLeaderBoard);
    EXPECT_EQ(lastCall("submitScore")["score"], score);
    EXPECT_TRUE(showsText(score.toText()));

    // Who is on each page, and who is not.
    const std::tuple<std::string, std::string, std::string> pages[] = {
        {"filter_weekly", "Lukas", "Kenji"},    {"filter_monthly", "Kenji", "Amélie"},
        {"filter_my_friends", "Оксана", "Bia"}, {"filter_recent", "Amélie", "Sam"},
        {"filter_top", "Bia", "Sam"},
    };
    // The name that must be absent matters as much as the one present: Kenji is missing from the
    // weekly page and shows on the monthly one, so rows left over from another filter would be
    // noticed.
    for (const auto& [filter, present, absent] : pages) {
        chooseTab(filter);
        EXPECT_EQ(lastCall("getScore")["filter"].text(), filter);
        EXPECT_EQ(lastCall("getScore")["board"].text(), relax);
        EXPECT_TRUE(showsText(present)) << filter;
        EXPECT_FALSE(showsText(absent)) << filter;
    }
    closeDialog(Dialog::kLeaderBoard);
    // One close ends both actions, the view before the submission. The exact match also shows that
    // the whole game before it raised no other event.
    EXPECT_THAT(events(), ElementsAre("event_view_score_done", "event_send_score_done"));

    pressWhenReady("_AssetRestartBtn");
    waitUntilGone("LevelFailForm");
    waitUntilReady("0_0_tile");
    playATurn();
    // A count of one shows that the restart began a fresh game and that the board takes input
    // again after the portal's dialogs.
    EXPECT_EQ(command("state")["steps"], Value(1));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(PortalScores, TryAgainRepeatsTheSubmissionWithItsData) {
    startSignedIn();
    // Only the first submission fails, so the repeat that the alert's button starts goes through.
    portal->fail("submitScore", Failure::fault(), 1);
    sendScore();
    choose(Dialog::kSubmitScore, "btn_submit");
    choose(Dialog::kAlert, "btn_ok");
    awaitDialog(Dialog::kLeaderBoard);

    const auto calls = portal->calls("submitScore");
    ASSERT_EQ(calls.size(), 2);
    // Compares the full argument lists, so the repeat may not rebuild any part of the submission
    // differently.
    EXPECT_EQ(calls[0].arguments, calls[1].arguments);
    // The extra data is packed inside one argument and has to be unpacked before the level given
    // in sendScore can be compared.
    EXPECT_EQ(EngineGlobal::unpackPayload(calls[1].named["score_data"])["level"], Value(3));
    EXPECT_EQ(lastCall("getScore")["amount"], Value(50));
}

TEST_F(PortalScores, AKeyThatDoesNotUnpackGivesTheAlertAndTryAgainFetchesAnother) {
    startSignedIn();
    portal->fail("getLeaderBoardInfo", unreadableKey, 1);
    sendScore();
    choose(Dialog::kSubmitScore, "btn_submit");
    awaitDialog(Dialog::kAlert);
    EXPECT_TRUE(showsText("Error when submitting score"));
    // The key is needed before the submission is made, so the portal must not have heard of the
    // score at all.
    EXPECT_EQ(countOf("submitScore"), 0);

    choose(Dialog::kAlert, "btn_ok");
    // Trying again goes back to fetching the board's information. The bad reply was good for one
    // call, so this time the dialog comes with a key that unpacks.
    choose(Dialog::kSubmitScore, "btn_submit");
    awaitDialog(Dialog::kLeaderBoard);
}

TEST_F(PortalScores, ASuccessInTheWrongShapeIsRefusedBeforeAnythingOfItShows) {
    startSignedIn();
    // The text "1,2" serves as a marker: it is what the list [1, 2] looks like when it is turned
    // into text. Some cases hold the list and others the text itself, and neither may reach the
    // screen.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"getLeaderBoardInfo", ""},
        {"getLeaderBoardInfo", R"({"game_name": "Ostrevane", "leader_board_name": {"ENG": [1, 2]},
                                   "leader_board_secure_name": "not packed"})"},
        {"getScore", ""},
        {"getScore", R"({"game_name": [1, 2], "leader_board": {}})"},
        {"getScore", R"({"leader_board": {"structure": [{"id": [1, 2], "name": "Arcade"}]}})"},
        {"getScore", R"({"leader_board": {"score": [{"rating": 1}, "1,2"]}})"},
        {"getScore", R"({"leader_board": {"score": [{"user_nickname": [1, 2]}]}})"},
        {"getScore", R"({"leader_board": {"score": [{"score": {"ENG": "1,2"}}]}})"},
        {"getScore", R"({"leader_board": {"score": 12}})"},
        {"getScore", R"({"leader_board": {"my_score": "1,2"}})"},
        {"getScore", R"({"leader_board": {"my_score": {"score": [1, 2]}}})"},
        {"getScore", R"({"leader_board": {"my_score": false}})"},
        {"getScore", R"({"game_name": {"ENG": [1, 2], "RUS": "Остреване"}, "leader_board": {}})"},
        {"getScore", R"({"leader_board": {"leader_board_sort": "filter_my_friends",
                                          "score": [{"score": [1, 2]}]}})"},
    };
    for (const auto& [method, value] : cases) {
        SCOPED_TRACE(value);
        // The method decides both the call that triggers the failure and the dialog that follows:
        // a page is viewed and ends at the leader board, board information belongs to a submission
        // and ends at the submit dialog.
        const bool page = method == "getScore";
        portal->fail(method,
                     value.empty() ? Failure::wrongShape()
                                   : Failure::reply(dev_portal::success(*parseJson(value))),
                     1);
        if (page) {
            api("viewScore", {arcade});
        } else {
            sendScore();
        }
        awaitDialog(Dialog::kAlert);
        EXPECT_FALSE(showsText("1,2"));

        // The failure is used up by now, so trying again opens the regular dialog. Closing it
        // gives the one event of the round, which also leaves the queue empty for the next case.
        choose(Dialog::kAlert, "btn_ok");
        closeDialog(page ? Dialog::kLeaderBoard : Dialog::kSubmitScore);
        EXPECT_THAT(events(),
                    ElementsAre(page ? "event_view_score_done" : "event_send_score_canceled"));
    }
}

TEST_F(PortalScores, APageRefusesNothingThatTheDialogDoesNotRead) {
    struct Case {
        std::string_view what;
        std::string_view page;
        std::string_view shown;
    };
    // The counterpart of the refusals above. The start is as a guest, for whom the dialog reads
    // neither an own row nor friends' rows, so bad values there must not cost the player the page.
    const Case cases[] = {
        {"a guest's own row that is false",
         R"({"leader_board": {"score": [{"user_nickname": "Bia"}], "my_score": false}})", "Bia"},
        {"a guest's own row that is a list",
         R"({"leader_board": {"score": [{"user_nickname": "Bia"}], "my_score": []}})", "Bia"},
        {"a guest's own row that is a text",
         R"({"leader_board": {"score": [{"user_nickname": "Bia"}], "my_score": ""}})", "Bia"},
        {"a row that is null", R"({"game_name": "Ostrevane", "leader_board": {"score": [null]}})",
         "Ostrevane"},
        {"a name in another language that is no text",
         R"({"game_name": {"ENG": "Ostrevane", "RUS": [1, 2]}, "leader_board": {}})", "Ostrevane"},
        {"rows of a guest's friends",
         R"({"leader_board": {"leader_board_sort": "filter_my_friends",
                              "score": [{"user_nickname": [1, 2]}, "1,2"]}})",
         "Friends' Scores"},
        {"rows of a guest's friends that are no list",
         R"({"leader_board": {"leader_board_sort": "filter_my_friends", "score": 12}})",
         "Friends' Scores"},
    };
    startAsGuest();
    for (const auto& [what, page, shown] : cases) {
        SCOPED_TRACE(what);
        portal->fail("getScore", Failure::reply(dev_portal::success(*parseJson(page))), 1);
        api("viewScore", {arcade});
        awaitDialog(Dialog::kLeaderBoard);
        EXPECT_TRUE(showsText(shown));
        // A list or a null that was wrongly turned into text would show up as "1,2" or "null".
        EXPECT_FALSE(showsText("1,2"));
        EXPECT_FALSE(showsText("null"));
        closeDialog(Dialog::kLeaderBoard);
        EXPECT_THAT(events(), ElementsAre("event_view_score_done"));
    }

    // The entry of a language is read when it is chosen, and shows nothing if it is no text.
    portal->fail("getScore", Failure::reply(dev_portal::success(*parseJson(cases[4].page))), 1);
    // The reply prepared for this is case 4, counted from zero, the name with a list under "RUS".
    // A case inserted before it would change what this part tests.
    api("viewScore", {arcade});
    awaitDialog(Dialog::kLeaderBoard);
    // The language changes while the dialog is open, so the bad entry is read only now, after the
    // page has been accepted. The name disappears and the dialog stays.
    api("language", {"RUS"});
    EXPECT_FALSE(showsText("Ostrevane"));
    EXPECT_FALSE(showsText("1,2"));
    EXPECT_EQ(dialog(), Dialog::kLeaderBoard);
}

TEST_F(PortalScores, WhatTheDialogsMakeTextIsShownAsText) {
    startSignedIn();
    // Numbers stand where texts are usual and texts where numbers are, and lists or records stand
    // in fields that have no use as text.
    const auto page = parseJson(R"({
        "game_name": {"ENG": 2048}, "server_time": "soon",
        "leader_board": {
            "leader_board_sort": 7,
            "structure": [{"id": 31, "name": "Arcade", "default": "1"}],
            "score": [{"rating": "1", "user_nickname": 804, "score": "1200", "country": 804,
                       "time": 15, "user_avatar_40x40": 5},
                      {"rating": 2, "user_nickname": "Bia", "score": 900, "country": ["U", "A"]}],
            "my_score": {"rating": 3, "score": 100, "user_nickname": [1, 2], "country": {}}}})");
    // Also for the next page, as the portal knows no board 31.
    portal->fail("getScore", Failure::reply(dev_portal::success(*page)), 2);
    api("viewScore", {arcade});
    awaitDialog(Dialog::kLeaderBoard);
    // The list matches whole texts, not parts. "# 3" is the rating of the player's own row, whose
    // nickname is a list and must not show.
    EXPECT_THAT(texts(), IsSupersetOf({"2048", "804", "1200", "15", "Bia", "# 3", "100"}));
    EXPECT_FALSE(showsText("1,2"));
    chooseTab("filter_weekly");
    // The view was opened with the arcade board, but the page marks board 31 as its default, so
    // the next request asks for that one. Its numeric id is sent as text.
    EXPECT_EQ(lastCall("getScore")["board"].text(), "31");
    closeDialog(Dialog::kLeaderBoard);
    EXPECT_THAT(events(), ElementsAre("event_view_score_done"));

    // Keys that are no text unpack no more than a text that is not packed.
    const auto info = parseJson(R"({"game_name": 2048, "leader_board_name": {"ENG": 7},
                                    "leader_board_secure_name": 804})");
    portal->fail("getLeaderBoardInfo", Failure::reply(dev_portal::success(*info)), 1);
    sendScore();
    awaitDialog(Dialog::kSubmitScore);
    // The board's name is the number 7 and shows as its digits, while the numeric key stops the
    // submission further down.
    EXPECT_EQ(textOf("txt_leader_board_name"), "7");
    choose(Dialog::kSubmitScore, "btn_submit");
    awaitDialog(Dialog::kAlert);
    EXPECT_EQ(countOf("submitScore"), 0);
    // Closing the alert gives up the score, where its other button would try again. Hence the
    // event says canceled.
    closeDialog(Dialog::kAlert);
    EXPECT_THAT(events(), ElementsAre("event_send_score_canceled"));
}

TEST_F(PortalScores, ABoardTabWithoutItsIdentifierStillShowsThePage) {
    startSignedIn();
    const auto page = parseJson(R"({"leader_board": {
        "structure": [{"name": "Nameless", "default": 1}, {"id": 31, "name": "Arcade"}],
        "score": [{"rating": 1, "user_nickname": "Bia", "score": 900}]}})");
    // Also for the next page, as the portal knows no board 31.
    portal->fail("getScore", Failure::reply(dev_portal::success(*page)), 2);
    api("viewScore", {arcade});
    awaitDialog(Dialog::kLeaderBoard);
    // The first tab has no id to ask the portal for, yet it is drawn and the rows beside it are
    // too.
    EXPECT_THAT(texts(), IsSupersetOf({"Nameless", "Arcade", "Bia", "900"}));
    // A tab's button is named after its board's id, so only the second entry can be chosen by this
    // name.
    chooseTab("board_31");
    EXPECT_EQ(lastCall("getScore")["board"].text(), "31");
    closeDialog(Dialog::kLeaderBoard);
    EXPECT_THAT(events(), ElementsAre("event_view_score_done"));
}

TEST_F(PortalScores, ATemporaryScoreEndsUnseenOnAnyReply) {
    startSignedIn();
    struct Case {
        std::string_view method;
        Failure failure;
        /// What the one line says of a score that cannot be sent.
        std::string_view reported;
    };
    // The first case names a method that the game does not call, so its score takes the regular
    // path. The next three fail before the submission, the last one at the submission itself.
    const Case cases[] = {
        {"no call", Failure::fault(), ""},
        {"getLeaderBoardInfo", Failure::errorCode(GameGateway::LEADER_BOARD_NOT_EXIST), "error 5"},
        {"getLeaderBoardInfo", Failure::reply(dev_portal::success("1,2")), "no record"},
        {"getLeaderBoardInfo", unreadableKey, "key"},
        {"submitScore", Failure::errorCode(GameGateway::SESSION_ERROR), ""},
    };
    for (const auto& [method, failure, reported] : cases) {
        SCOPED_TRACE(method);
        // Each round expects either no line or exactly one, so lines of the round before must go
        // first.
        reports.clear();
        portal->fail(method, failure, 1);
        sendTemporaryScore();
        // Checked straight after sending, while the score may still be on its way: a temporary
        // score must not block the game.
        EXPECT_FALSE(modal());
        awaitDialog(Dialog::kNone);
        EXPECT_THAT(events(), ElementsAre("event_send_score_done"));
        if (reported.empty()) {
            EXPECT_THAT(reports, IsEmpty());
        } else {
            EXPECT_THAT(reports, ElementsAre(AllOf(HasSubstr("temporary score"), HasSubstr(arcade),
                                                   HasSubstr(reported))));
        }
    }
    // Two of the five cases get as far as submitting: the undisturbed one and the one refused with
    // a session error. That refusal is therefore not followed by a second attempt.
    EXPECT_EQ(countOf("submitScore"), 2);
    EXPECT_TRUE(lastCall("submitScore")["game_info"]["temporary_score"].toFlag());

    // With no portal to answer, even a temporary score raises the alert, and closing it cancels
    // the score. The optional is empty from here on, so the portal's calls can no longer be
    // counted.
    portal.reset();
    sendTemporaryScore();
    closeDialog(Dialog::kAlert);
    EXPECT_THAT(events(), ElementsAre("event_send_score_canceled"));
}

TEST_F(PortalScores, ATemporaryScoreIsSentWhateverTheNamesThatNothingShows) {
    // The first record spoils the board's name, the second only the Russian entry of the game's
    // name. A temporary score shows neither, so neither may stop it or cause a report.
    const Record names[] = {
        {{"leader_board_name", List{1, 2}}},
        {{"game_name", Record{{"ENG", "Ostrevane"}, {"RUS", Record{{"text", "Остреване"}}}}}},
    };
    startSignedIn();
    for (const Record& fields : names) {
        portal->fail("getLeaderBoardInfo", Failure::amended(fields), 1);
        sendTemporaryScore();
        awaitDialog(Dialog::kNone);
        EXPECT_THAT(events(), ElementsAre("event_send_score_done"));
    }
    // One submission for each record, two in all.
    EXPECT_EQ(countOf("submitScore"), std::size(names));
    EXPECT_THAT(reports, IsEmpty());

    // The submit dialog reads the names, in the language on show.
    portal->fail("getLeaderBoardInfo", Failure::amended(names[1]), 1);
    sendScore();
    awaitDialog(Dialog::kSubmitScore);
    // The same bad Russian entry does no harm in the dialog either, because the English one is on
    // show.
    EXPECT_EQ(textOf("txt_title"), "Ostrevane");
    choose(Dialog::kSubmitScore, "btn_submit");
    closeDialog(Dialog::kLeaderBoard);
    EXPECT_THAT(events(), ElementsAre("event_view_score_done", "event_send_score_done"));
}

TEST_F(PortalScores, ATemporaryScoreLeavesTheHoldOfAnotherDialogAlone) {
    struct Case {
        std::string_view member;
        List arguments;
        std::string_view dialog;
        std::string_view button;
        std::string_view closed;
    };
    const Case cases[] = {
        {"pause", {}, kPause, "btn_play", "event_pause_off"},
        {"viewScore", {arcade}, Dialog::kLeaderBoard, "btn_close", "event_view_score_done"},
    };
    startSignedIn();
    for (const auto& [member, arguments, shown, button, closed] : cases) {
        // The temporary score is still pending when the other dialog opens, so its end falls into
        // the time in which that dialog holds the game.
        sendTemporaryScore();
        api(member, arguments);
        awaitDialog(shown);
        // Only containment is checked, because opening the dialog may add events of its own.
        EXPECT_THAT(events(), Contains("event_send_score_done")) << member;
        // The temporary score has ended by now. If its end released the hold, the game would run
        // on behind an open dialog.
        EXPECT_TRUE(modal()) << member;
        EXPECT_TRUE(command("state")["modal"].toFlag()) << member;

        // A further call serves as a probe: it must be refused with error 3 and leave the dialog
        // in place, which shows that the engine still counts as occupied.
        api("viewMedals");
        // Reads the full records, since events() gives only the names and the error code is needed
        // here.
        const List refused = effects("api_event");
        ASSERT_EQ(refused.size(), 1U) << member;
        EXPECT_EQ(refused[0]["name"].text(), "event_error");
        EXPECT_EQ(refused[0]["error"].toInt(), 3);
        EXPECT_EQ(dialog(), shown);

        choose(shown, button);
        EXPECT_THAT(events(), ElementsAre(closed)) << member;
        EXPECT_FALSE(modal()) << member;
    }
}

TEST_F(PortalScores, AScoreTakesOverFromATemporaryOneThatIsStillPending) {
    startSignedIn();
    // The second round lets the temporary score fail first, so that the new score has to replace
    // an alert instead of a request under way.
    for (const bool alerted : {false, true}) {
        if (alerted) {
            portal->fail("getLeaderBoardInfo", Failure::fault(), 1);
        }
        sendTemporaryScore();
        if (alerted) {
            awaitDialog(Dialog::kAlert);
        }
        sendScore();
        closeDialog(Dialog::kSubmitScore);
        // A single event for two scores: the temporary one that was displaced reports nothing of
        // its own.
        EXPECT_THAT(events(), ElementsAre("event_send_score_canceled"));
        EXPECT_FALSE(modal());
    }
}

TEST_F(PortalScores, WithLeaderBoardsOffAScoreIsCanceledAtOnce) {
    // Has to come before the start, as the settings are changed in the file.
    switchOff("top_score");
    startAsGuest();
    sendScore();
    EXPECT_THAT(events(), ElementsAre("event_send_score_canceled"));
    EXPECT_FALSE(modal());
    // The score is turned down inside the game, without asking the portal about the board.
    EXPECT_EQ(countOf("getLeaderBoardInfo"), 0);
}

TEST_F(PortalScores, AChallengeIsSettledOnceAndWithoutTheSubmitDialog) {
    startWithChallenge();
    sendScore(200'000);
    // The result comes in the same dialog class as the invitation, so the same button closes it,
    // and no submit dialog appears in between.
    choose(Dialog::kChallenge, "btn_play");
    EXPECT_EQ(lastCall("submitScore")["challenge"].text(), dev_portal::kSampleId);
    EXPECT_THAT(events(), ElementsAre("event_send_score_done"));

    sendScore();
    choose(Dialog::kSubmitScore, "btn_submit");
    awaitDialog(Dialog::kLeaderBoard);
    // The challenge was used up by the first score. The second one goes the ordinary way, through
    // the submit dialog, and names no challenge.
    EXPECT_TRUE(lastCall("submitScore")["challenge"].isNone());
}

TEST_F(PortalScores, AChallengeWhoseSessionIsAlwaysRefusedEndsInTheAlert) {
    startWithChallenge();
    // No count is given, so the refusal is not limited to a single call as in the other tests. The
    // same error passes unseen for a temporary score.
    portal->fail("submitScore", Failure::errorCode(GameGateway::SESSION_ERROR));
    sendScore();
    closeDialog(Dialog::kAlert);
    EXPECT_THAT(events(), ElementsAre("event_send_score_canceled"));
}

TEST_F(PortalScores, TheLeaderBoardKeepsThePlayersChoiceThroughAFailureAndASignIn) {
    startAsGuest();
    api("viewScore", {arcade});
    chooseTab("board_" + relax);
    portal->fail("getScore", Failure::errorCode(GameGateway::UNKNOWN_ERROR), 1);
    choose(Dialog::kLeaderBoard, "filter_my_friends");
    awaitDialog(Dialog::kAlert);
    EXPECT_TRUE(showsText("Error when receiving score list."));
    // Trying again must repeat the request with the board and the filter just chosen, not with
    // those the view was opened with.
    choose(Dialog::kAlert, "btn_ok");

    choose(Dialog::kLeaderBoard, "btn_login");
    // Leaving the sign-in without signing in has to lead back to the leader board, from where it
    // can be opened again.
    closeDialog(Dialog::kSignIn);
    choose(Dialog::kLeaderBoard, "btn_login");
    signIn();
    awaitDialog(Dialog::kLeaderBoard);
    // The page is fetched anew after the sign-in. The board is checked in the request, the filter
    // by the names on the page.
    EXPECT_EQ(lastCall("getScore")["board"].text(), relax);
    EXPECT_TRUE(showsText("Kenji"));
    EXPECT_FALSE(showsText("Lukas"));
    closeDialog(Dialog::kLeaderBoard);
    EXPECT_THAT(events(), ElementsAre("event_view_score_done"));
}

TEST_F(PortalScores, ALongBoardShowsTheRowsThatItsThumbBringsIntoView) {
    constexpr int kRows = 300;
    List rows;
    for (int rating = 1; rating <= kRows; ++rating) {
        rows.emplace_back(
            Record{{"rating", rating},
                   {"user_nickname", fmt::format("Player {}", rating)},
                   {"score", kRows - rating},
                   {"user_avatar_40x40", portal->origin() + "/pictures/avatar/1/40x40.png"}});
    }
    portal->fail("getScore", Failure::reply(dev_portal::success(
                                 Record{{"game_name", "Ostrevane"},
                                        {"leader_board", Record{{"leader_board_sort", "filter_top"},
                                                                {"structure", List{}},
                                                                {"score", std::move(rows)}}}})));
    startAsGuest();
    api("viewScore", {arcade});
    awaitDialog(Dialog::kLeaderBoard);
    EXPECT_TRUE(showsText("Player 4"));
    // The row is part of the reply but outside the view, so its text must not exist on screen yet.
    EXPECT_FALSE(showsText(fmt::format("Player {}", kRows)));

    const Rect thumb = areaOf("thumb");
    // The distance is far more than the thumb can travel, so it ends up at the bottom whatever the
    // length of its track.
    drag(thumb.center(), thumb.center() + Point{0, 2000});
    wait(1500);
    EXPECT_TRUE(showsText(fmt::format("Player {}", kRows)));
    // The search matches parts of a text, so "Player 4" also stands for Player 40 to 49. None of
    // these may remain in view at the bottom.
    EXPECT_FALSE(showsText("Player 4"));

    // The thumb has moved, so its place is looked up again for the grip. The target may still be
    // counted from the old place, as it lies far above the track in either case.
    drag(areaOf("thumb").center(), thumb.center() - Point{0, 2000});
    wait(1500);
    EXPECT_TRUE(showsText("Player 4"));
}

}  // namespace
