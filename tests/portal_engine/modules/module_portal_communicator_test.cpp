/*
 * Checks the bridge between the game and the web page around it: which sessions it accepts, what
 * it tells the page, and how it reads the page's answers. A scripted page takes the place of the
 * browser, and the test portal answers the profile requests. embed() has to come before the bridge
 * is activated, since it supplies the page and its session. The address the game was opened with
 * decides whether the page may take part in the session at all.
 */
#include "portal_engine/modules/module_portal_communicator.h"

#include "pilot/effects.h"
#include "pilot/stand_ins/scripted_page.h"
#include "portal_engine/modules/runtime_fixture.h"
#include "portal_engine/modules/structure/structure_profile.h"

namespace portal_engine {
namespace {

using namespace platform;
using dev_portal::Failure;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PageBridgeTest : public RuntimeFixture {
protected:
    /// Embeds the game in a page that holds a player's session.
    void embed(const std::string& url = "http://localhost/game") {
        // Opening the page comes first because it starts a new run. The page bridge, its answers
        // and the listeners belong to that run and are set up again each time.
        openPage(url);
        page = std::make_shared<pilot::ScriptedPage>();
        provide<PageBridge>(page);
        session = portal.openSession(dev_portal::kPlayer);
        page->setAnswer("Profile.getSessionID", session);
        page->setAnswer("Profile.checkGlobalSession", true);
        listenFor({EngineEvent::USER_IS_LOGINED, EngineEvent::USER_IS_LOGOUTED});
    }

    /// The page's functions that were called with an argument since the last time.
    static std::vector<std::string> toldToPage() {
        std::vector<std::string> calls;
        for (const Value& effect : pilot::takeEffects()) {
            // Questions without arguments are passed over, so the list holds what the page was
            // told. Reading also empties the record, which lets a test check one stage at a time.
            if (!effect["args"].list().empty()) {
                calls.push_back(effect["name"].text() + " " + effect["args"].toText());
            }
        }
        return calls;
    }

    static ModulePortalCommunicator& bridge() { return EngineGlobal::module_portal_communicator(); }

    std::shared_ptr<pilot::ScriptedPage> page;
    std::string session;
};

TEST_F(PageBridgeTest, KeepsTheSessionInStepWithThePortalsPage) {
    embed();
    bridge().activate();
    EXPECT_THAT(awaitHeard(), ElementsAre("event_user_is_logined"));
    EXPECT_EQ(EngineGlobal::user_profile().nickname(), dev_portal::kPlayer);
    EXPECT_THAT(toldToPage(), IsEmpty()) << "the page's own session is not echoed";

    const std::string other = portal.openSession(dev_portal::kCyrillicPlayer);
    page->callBack("changeSessionID", {other});
    // The same session comes twice but must be looked up once: two calls in all, one for the
    // page's first session and one for this.
    page->callBack("changeSessionID", {other});
    awaitHeard();
    EXPECT_EQ(EngineGlobal::user_profile().nickname(), dev_portal::kCyrillicPlayer);
    EXPECT_THAT(portal.calls(), SizeIs(2));

    EngineEvent::raise(EngineEvent::SCORE_DONE);
    EngineEvent::raise(EngineEvent::USER_IS_LOGOUTED);
    // A second sign-out is not passed on. The medal and the avatar that follow give one update
    // between them, and it carries -1, as no session is left.
    EngineEvent::raise(EngineEvent::USER_IS_LOGOUTED);
    EngineEvent::raise(EngineEvent::TAKE_ACHIVMENT, "Pupil");
    EngineEvent::raise(EngineEvent::AVATAR_SAVED);
    EXPECT_THAT(toldToPage(), ElementsAre("Profile.updateProfileForAllWindows " + other,
                                          "Profile.checkGlobalSession -1",
                                          "Profile.updateProfileForAllWindows -1"));
}

TEST_F(PageBridgeTest, AStrangersPageNeitherSetsNorLearnsTheSession) {
    // Both addresses begin like the local one, yet their host is another. In the first, localhost
    // is just the leading part of a longer host name; in the second it is the user part before the
    // @. Comparing the start of the text would accept both.
    for (const auto* url : {"http://localhost.evil.org/", "http://localhost@evil.org/"}) {
        embed(url);
        const std::string own = portal.openSession(dev_portal::kCyrillicPlayer);
        // The game has a session of its own, different from the page's, so a change in either
        // direction would show.
        EngineGlobal::set_session_id(own);
        EXPECT_EQ(bridge().getSessionIDFromPortal(), EngineGlobal::kNoSession);

        bridge().activate();
        // The page pushes its session too. It must be ignored, just as its answer to the question
        // above was.
        page->callBack("changeSessionID", {session});
        awaitHeard();
        EngineEvent::raise(EngineEvent::SCORE_DONE);
        EngineEvent::raise(EngineEvent::AVATAR_SAVED);
        EXPECT_EQ(EngineGlobal::session_id(), own) << url;
        EXPECT_THAT(toldToPage(), IsEmpty()) << url;
    }
}

TEST_F(PageBridgeTest, AnythingButAWholeSignInSignsOut) {
    // An error code, a fault, a reply of the wrong shape and a success without a value must all
    // end in a single sign-out event.
    for (const auto& failure : {Failure::errorCode(2), Failure::fault(), Failure::wrongShape(),
                                Failure::reply(Record{{"error", 0}})}) {
        embed();
        portal.fail("getUserProfileBySession", failure);
        bridge().activate();
        EXPECT_THAT(awaitHeard(), ElementsAre("event_user_is_logouted"));
    }
}

TEST_F(PageBridgeTest, AsksNothingOfThePortalWhenNoFeatureNeedsAPlayer) {
    embed();
    // The top panel is left on: by itself it is no reason to look up the player, even though the
    // page has a session to offer.
    loadSettings("<achivments>0</achivments><top_score>0</top_score><top_panel>1</top_panel>");
    bridge().activate();
    host.wait(200);
    EXPECT_THAT(portal.calls(), IsEmpty());
}

TEST_F(PageBridgeTest, ReadsThePagesAnswers) {
    // No page has been supplied yet, and the question must then be answered with false.
    EXPECT_FALSE(bridge().linkSelect("game-share")) << "without a page";

    // Built to test the reading of the query. "+" becomes a space, %2F a slash and %u0416 the
    // letter Ж, while the malformed %zz stays as it is. The last of two link values wins and ends
    // at its second "=", which gives "x".
    embed("http://partner.org/?link=old&logo=a+b%2Fc%u0416%zz&link=x=y");
    // Both functions get the text "false", not the boolean. linkSelect takes it as a yes and
    // checkGameLocal as a no, so the two cannot share one conversion.
    page->setAnswer("Profile.selectLink", "false");
    page->setAnswer("checkGameLocal", "false");
    EXPECT_TRUE(bridge().linkSelect("game-share"));
    EXPECT_FALSE(bridge().checkGameLocal());
    EXPECT_EQ(bridge().getPartnerInfo().logo, std::nullopt) << "outside a frame";

    // The partner's details in the address count once the page says that the game runs in a frame.
    // The bridge must ask again, not keep its first answer.
    page->setAnswer("checkGameIframe", true);
    EXPECT_EQ(bridge().getPartnerInfo().logo, "a b/cЖ%zz");
    EXPECT_EQ(bridge().getPartnerInfo().link, "x");
}

}  // namespace
}  // namespace portal_engine
