/*
 * Drives sign-in, the wait for a sign-in made on the portal's pages, sign-out and the top panel
 * from the player's side. The tests start a run, press buttons, and check the dialog on screen,
 * EngineGlobal's login state and how often a portal service was called. An answer scripted with
 * fail() has to be in place before the press that triggers the call. Where polling matters, calls
 * are counted over waits measured in kPollMs.
 */
#include <filesystem>

#include "platform/display/runtime_stage.h"
#include "platform/display/text/input_field.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/structure/structure_profile.h"
#include "portal_engine/remoting/gateways/user_gateway.h"
#include "scenarios/portal_scenario.h"

using namespace platform;

using dev_portal::Failure;
using portal_engine::EngineGlobal;
using support::Dialog;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using portal_engine::EngineEvent;
using portal_engine::UserGateway;

// The waits below are multiples of this pause between two polls, and the expected call counts
// depend on it.
constexpr double kPollMs = 5000;

class PortalSignIn : public support::PortalScenario {
protected:
    void openSignIn() {
        startAsGuest();
        pressOnPanel("btn_login");
        awaitDialog(Dialog::kSignIn);
    }
};

TEST_F(PortalSignIn, TheSessionOutlivesARestartUntilThePlayerSignsOut) {
    openSignIn();
    signIn(dev_portal::kCyrillicPlayer);
    awaitDialog(Dialog::kNone);
    EXPECT_FALSE(modal());
    EXPECT_THAT(events(), IsEmpty());

    // This start finds the session kept from the first one, so the nickname is there although no
    // fields are sent. That is why the login service has a single call at the end.
    startAsGuest();
    EXPECT_EQ(EngineGlobal::user_profile().nickname(), dev_portal::kCyrillicPlayer);
    pressOnPanel("btn_logout");
    EXPECT_TRUE(waitUntil([] { return !EngineGlobal::login(); }));

    startAsGuest();
    EXPECT_FALSE(EngineGlobal::login());
    EXPECT_EQ(countOf("getUserProfileByLogin"), 1);
}

TEST_F(PortalSignIn, TryAgainSendsTheSameFieldsWithoutTheDialog) {
    openSignIn();
    // The trailing 1 limits the failure to one call, so the retry behind btn_ok gets through
    // without new input.
    portal->fail("getUserProfileByLogin", Failure::errorCode(UserGateway::UNKNOWN_ERROR), 1);
    signIn();
    awaitDialog(Dialog::kAlert);
    EXPECT_TRUE(showsText("Error while sign in to portal."));
    choose(Dialog::kAlert, "btn_ok");
    awaitDialog(Dialog::kNone);
    EXPECT_TRUE(EngineGlobal::login());
}

TEST_F(PortalSignIn, ThePasswordIsForgottenHoweverTheModuleEnds) {
    const std::function<void()> endings[] = {
        [&] { press("btn_close"); },
        [&] { press("btn_login"); },
        [&] { EngineEvent::raise(EngineEvent::ALL_MODULE_LET_STOP); },
    };
    for (const auto& end : endings) {
        quit();
        // One of the endings signs in, and a session outlives a restart. Ending it here lets the
        // next round reach the sign-in dialog as a guest.
        portal->endSessions();
        openSignIn();
        fill("f_nickname", dev_portal::kPlayer);
        fill("f_password", dev_portal::kPassword);
        // Fetched while the dialog is open, because the same field is read again once the dialog
        // has gone.
        const auto field = find<Sprite>("f_password")->child<InputField>("txt");
        ASSERT_EQ(field->text(), dev_portal::kPassword);
        end();
        awaitDialog(Dialog::kNone);
        EXPECT_EQ(field->text(), "");
    }
    quit();
    for (const auto& file : std::filesystem::directory_iterator(dataDir())) {
        EXPECT_THAT(folder.read("data/" + file.path().filename().string()),
                    Not(HasSubstr(dev_portal::kPassword)));
    }
    EXPECT_THAT(reports, Each(Not(HasSubstr(dev_portal::kPassword))));
}

TEST_F(PortalSignIn, ASignInOnThePortalsPagesEndsThePolling) {
    openSignIn();
    choose(Dialog::kSignIn, "btn_join");
    EXPECT_THAT(effectNames("link"),
                ElementsAre(AllOf(HasSubstr("portal-registration"),
                                  HasSubstr("&hash=" + EngineGlobal::hash()))));
    // 12,500 ms take in the polls at 5,000 and 10,000 and stop half a period before the third,
    // hence two calls.
    wait(2.5 * kPollMs);
    EXPECT_EQ(dialog(), Dialog::kWaiting);
    EXPECT_EQ(countOf("getUserProfileByHash"), 2);

    // The count goes on from two: this failed poll is the third call, the one that finds the bound
    // hash is the fourth, and two further periods add none.
    portal->fail("getUserProfileByHash", Failure::fault(), 1);
    choose(Dialog::kAlert, "btn_ok");
    EXPECT_EQ(dialog(), Dialog::kWaiting);

    portal->bindHash(EngineGlobal::hash(), dev_portal::kPlayer);
    awaitDialog(Dialog::kNone);
    EXPECT_EQ(EngineGlobal::user_profile().nickname(), dev_portal::kPlayer);
    EXPECT_FALSE(modal());
    wait(2 * kPollMs);
    EXPECT_EQ(countOf("getUserProfileByHash"), 4);
}

TEST_F(PortalSignIn, LeavingTheWaitingDialogStopsThePolling) {
    openSignIn();
    choose(Dialog::kSignIn, "btn_forgot");
    closeDialog(Dialog::kWaiting);
    wait(2 * kPollMs);
    EXPECT_EQ(dialog(), Dialog::kSignIn);
    EXPECT_EQ(countOf("getUserProfileByHash"), 0);
}

TEST_F(PortalSignIn, ASessionFromTheHostingPageEndsTheDialog) {
    startAsGuest({"--platform", "browser", "--url", portal->origin() + "/game"});
    api("viewMedals");
    choose(Dialog::kSignIn, "btn_facebook");
    command("page-call changeSessionID [\"" + portal->openSession(dev_portal::kPlayer) + "\"]");
    awaitDialog(Dialog::kMedals);
    wait(2 * kPollMs);
    EXPECT_EQ(countOf("getUserProfileByHash"), 0);
}

TEST_F(PortalSignIn, ARefusedSignOutCanBeTriedAgainAndALostSessionSignsOut) {
    // Either answer ends the login, whereas UNKNOWN_ERROR keeps it and leaves the button fully
    // opaque for another try.
    for (const auto& signsOut :
         {Failure::errorCode(UserGateway::SESSION_ERROR), Failure::garbage()}) {
        startSignedIn();
        portal->fail("userLogout", Failure::errorCode(UserGateway::UNKNOWN_ERROR));
        pressOnPanel("btn_logout");
        awaitDialog(Dialog::kNone);
        EXPECT_TRUE(EngineGlobal::login());
        EXPECT_EQ(find("btn_logout")->alpha, 1);

        portal->fail("userLogout", signsOut);
        pressOnPanel("btn_logout");
        awaitDialog(Dialog::kNone);
        EXPECT_FALSE(EngineGlobal::login());
        EXPECT_TRUE(shows("btn_login"));
    }
}

TEST_F(PortalSignIn, TheTopPanelStaysAboveLaterArrivalsAndHidesBehindDialogs) {
    startAsGuest();
    api("unlockMedal", {medalId("Biologist"), "Biologist"});
    wait(100);
    // The last child is drawn on top, so the panel must still be last after the medal has arrived.
    EXPECT_EQ(EngineGlobal::stage().children().back()->name, "MODULE_TOP_PANEL");

    pressOnPanel("btn_login");
    awaitDialog(Dialog::kSignIn);
    EXPECT_FALSE(shows("btn_pause"));
    closeDialog(Dialog::kSignIn);
    pressOnPanel("btn_pause");
    EXPECT_THAT(events(), ElementsAre("event_pause_on"));
}

}  // namespace
