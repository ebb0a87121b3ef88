#include <filesystem>

#include <fmt/format.h>

#include "dev_portal/replies.h"
#include "platform/codec/picture.h"
#include "platform/core/strings.h"
#include "platform/net/http.h"
#include "portal_engine/remoting/gateways/game_gateway.h"
#include "scenarios/portal_scenario.h"

using namespace platform;

using dev_portal::Failure;
using support::Dialog;
using testing::Contains;
using testing::StartsWith;
using testing::ValuesIn;
using testing::WithParamInterface;

namespace {

using dev_portal::success;
using portal_engine::GameGateway;

/// A remote call that a dialog waits for, and what follows when it goes wrong.
struct Call {
    std::string_view method;
    /// Leads to the call. A step is a command of the pilot, or the name of a button.
    std::vector<std::string_view> steps;
    /// How the game is told in the end; only its beginning where that depends on the failure.
    std::string_view event;
    /// The dialog after an error code, and after a success with a useless value.
    std::string_view afterRefusal = Dialog::kAlert;
    std::string_view afterNonsense = Dialog::kAlert;
    bool asGuest = false;
};

constexpr std::string_view kViewMedals = "api viewMedals";
constexpr std::string_view kSendScore = R"(api sendScore ["{board}", "", 500])";
constexpr std::string_view kViewScore = R"(api viewScore ["{board}"])";
constexpr std::string_view kSendSet = "api sendSet [1]";

const Call kCalls[] = {
    {"getUserProfileBySession",
     {kViewMedals},
     "event_view_medals_done",
     Dialog::kSignIn,
     Dialog::kSignIn,
     true},
    {"getUserProfileByLogin",
     {kViewMedals, "btn_login"},
     "event_view_medals_done",
     Dialog::kAlert,
     Dialog::kAlert,
     true},
    {"getUserProfileByHash",
     {kViewMedals, "btn_join", "wait 5100"},
     "event_view_medals_done",
     Dialog::kWaiting,
     Dialog::kWaiting,
     true},
    {"getLeaderBoardInfo", {kSendScore}, "event_send_score_canceled"},
    {"submitScore",
     {kSendScore, "btn_submit"},
     "event_send_score_",
     Dialog::kAlert,
     Dialog::kLeaderBoard},
    {"getScore", {kViewScore}, "event_view_score_done"},
    {"takeAchivments",
     {R"(api unlockMedal ["{medal}", ""])", kViewMedals},
     "event_view_medals_done"},
    {"getAchivments", {kViewMedals}, "event_view_medals_done"},
    {"sendSet", {kSendSet}, "event_send_set_canceled"},
    {"sendUrlToFriend", {kSendSet, "btn_send"}, "event_send_set_", Dialog::kAlert, Dialog::kNone},
    {"sendLevel", {"api sendLevel [1]", "btn_send"}, "event_send_level_canceled"},
    {"sendGallery",
     {R"(api sendImageGallery [{"clip": "{png}"}, 8, 8])", "btn_send"},
     "event_send_gallery_canceled"},
    {"sendAvatar",
     {R"(api sendAvatar [1, {"clip": "{png}"}])", "btn_send"},
     "event_send_avatar_",
     Dialog::kAlert,
     Dialog::kNone},
    {"rateLevel",
     {"api rateLevel", "btn_good"},
     "event_rate_level_",
     Dialog::kAlert,
     Dialog::kNone},
};

class PortalFailures : public support::PortalScenario, public WithParamInterface<Call> {
protected:
    void SetUp() override {
        folder.write("picture.png", asText(encodePng(Bitmap(8, 8))));
        if (GetParam().asGuest) {
            startAsGuest();
        } else {
            startSignedIn({"--param", "level=1"});
        }
    }

    void take(std::string_view step) {
        if (!contains(step, " ")) {
            pressWhenReady(step);
            return;
        }
        std::string line = replaceAll(step, "{board}", boardId("Arcade Mode"));
        line = replaceAll(line, "{medal}", medalId("Biologist"));
        command(replaceAll(line, "{png}", (folder.path() / "picture.png").string()));
    }

    /// Until all requests have ended or timed out, and the engine is not modal without a dialog.
    void settle() {
        const auto atRest = [&] {
            return !http().busy() && (!modal() || dialog() != Dialog::kNone);
        };
        ASSERT_TRUE(waitUntil(atRest)) << "modal without a dialog";
    }

    void leaveEveryDialog() {
        // The waiting dialog leads back to the sign-in, and no way out is longer.
        for (int closed = 0; closed < 2 && modal(); ++closed) {
            pressWhenReady("btn_close");
            settle();
        }
        EXPECT_FALSE(modal());
        EXPECT_EQ(dialog(), Dialog::kNone);
        EXPECT_THAT(events(), Contains(StartsWith(GetParam().event)).Times(1));
        waitUntilReady("_AssetMainMenuPlayBtn");
    }

    /// Without an expected dialog, any will do that can be left.
    void suffer(std::string_view name, const Failure& failure,
                std::optional<std::string_view> expected) {
        SCOPED_TRACE(name);
        const auto callsBefore = countOf(GetParam().method);
        portal->fail(GetParam().method, failure);
        for (const auto step : GetParam().steps) {
            take(step);
        }
        settle();
        EXPECT_GT(countOf(GetParam().method), callsBefore);
        EXPECT_EQ(dialog(), expected.value_or(dialog()));
        leaveEveryDialog();
    }
};

TEST_P(PortalFailures, EveryDialogCanBeLeftAndTheGameIsTold) {
    const Call& call = GetParam();
    suffer("fault", Failure::fault(), Dialog::kAlert);
    suffer("garbage", Failure::garbage(), Dialog::kAlert);
    suffer("silence", Failure::silence(), Dialog::kAlert);
    suffer("error code", Failure::errorCode(GameGateway::SITE_NOT_EXIST), call.afterRefusal);
    suffer("no record", Failure::reply("busy"), call.afterRefusal);
    suffer("no value", Failure::reply(success(nullptr)), call.afterNonsense);
    suffer("text for a value", Failure::reply(success("fine")), call.afterNonsense);
    suffer("wrong kinds", Failure::wrongShape(), std::nullopt);
    suffer("session refused", Failure::errorCode(GameGateway::SESSION_ERROR), std::nullopt);

    SCOPED_TRACE("portal down");
    portal->heal();
    for (const auto& step : call.steps) {
        if (&step == &call.steps.back()) {
            settle();
            portal.reset();
        }
        take(step);
    }
    awaitDialog(Dialog::kAlert);
    leaveEveryDialog();
}

INSTANTIATE_TEST_SUITE_P(, PortalFailures, ValuesIn(kCalls),
                         [](const auto& row) { return std::string(row.param.method); });

/// A module whose script in the overlay cannot be read, and how it is started.
struct UnreadScript {
    std::string_view script;
    std::string_view module;
    /// Commands of the pilot, or buttons of the top panel.
    std::vector<std::string_view> steps;
    /// What the game is told of its end.
    std::vector<std::string> events;
};

using PortalScripts = support::PortalScenario;

TEST_F(PortalScripts, AModuleWhoseScriptCannotBeReadEndsAsIfClosedAtOnceWhoeverStartsIt) {
    const UnreadScript cases[] = {
        {"view_score", "MODULE_VIEW_SCORE", {kViewScore}, {"event_view_score_done"}},
        // Started by the medal list for a guest, which hears it closed, and closes.
        {"login", "MODULE_LOGIN", {kViewMedals}, {"event_view_medals_done"}},
        {"login", "MODULE_LOGIN", {"btn_login"}, {}},
        // Started with the game, which does not wait for it.
        {"achivments", "MODULE_ACHIVMENTS", {}, {}},
    };
    for (const auto& [script, module, steps, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} by {}", script, fmt::join(steps, ", ")));
        const std::string path =
            fmt::format("overlay/builtin/portal_engine/scripts/{}.xml", script);
        folder.write(path, "<module><start>");
        reports.clear();
        startAsGuest();
        for (const auto step : steps) {
            if (contains(step, " ")) {
                command(replaceAll(step, "{board}", boardId("Arcade Mode")));
            } else {
                pressOnPanel(step);
            }
        }
        wait(1000);
        EXPECT_EQ(std::ranges::count(
                      reports, fmt::format("the script of {} is not well-formed XML", module)),
                  1);
        EXPECT_FALSE(modal());
        EXPECT_EQ(dialog(), Dialog::kNone);
        EXPECT_EQ(events(), expected);
        waitUntilReady("_AssetMainMenuPlayBtn");
        std::filesystem::remove(folder.path() / path);
    }
}

}  // namespace
