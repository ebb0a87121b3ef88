/*
 * Starts a portal for each test and talks to it through the platform's own HTTP and remoting
 * clients. The portal writes a settings file and the fixture loads it, so both sides agree on
 * addresses and signing texts. A remoting call is signed in send, and its ending, whether reply,
 * fault or status event, lands in the shared outcome, which a test reads once the HTTP client has
 * settled. Failures are armed on the portal by method name or by path, and its log of calls shows
 * what reached it.
 */
#include "dev_portal/dev_portal.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/codec/digest.h"
#include "platform/codec/json.h"
#include "platform/codec/packed_object.h"
#include "platform/codec/picture.h"
#include "platform/codec/xml.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/net/http.h"
#include "platform/net/remoting_connection.h"
#include "platform/settings/settings.h"
#include "support/temp_folder.h"

namespace dev_portal {
namespace {

using namespace platform;
using testing::HasSubstr;

// Serves both as the limit for settling and as the step of the scheduler's clock, so it must not
// be shorter than the client's own timeout, or the silent calls would not end.
constexpr int kPatienceMs = 30'000;
constexpr const char* kSite = "pembrisko";
constexpr const char* kGameInfo = R"({"game_name":"glimmoraz"})";

/// The portal, met through the platform's own remoting client.
class DevPortalTest : public testing::Test {
protected:
    // The setup has to be written before it is loaded, and loaded before the first call, because
    // send takes the signing text from the settings. The STATUS listener catches calls that end
    // without a readable answer, which reach neither the result nor the fault handler.
    DevPortalTest() {
        portal.writeSetup(setup.path());
        EXPECT_EQ(changeSettings().load(setup.path() / "settings.json"), std::nullopt);
        connection.addEventListener(RemotingConnection::STATUS, &run,
                                    [this] { outcome = "status"; });
    }

    // The signature goes last in the arguments: the MD5 of the site, the signed text and the
    // method's signing text, joined in that order. The prefix picks the service, so
    // getUserProfileByHash goes to "User." and getScore to "Game.".
    void send(const std::string& method, List arguments, const std::string& signedText) {
        const std::string service = method.starts_with("getUser") ? "User." : "Game.";
        arguments.emplace_back(md5HexOfText(kSite + signedText + settings().signingText(method)));
        // Emptied before the call, so an absent outcome means that nothing has been heard yet.
        outcome = {};
        connection.call("App_Models_Amf_" + service + method,
                        {.result = {&run, [this](const Value& reply) { outcome = reply; }},
                         .fault = {&run, [this](const Value&) { outcome = "fault"; }}},
                        std::move(arguments));
    }

    /// The reply, "fault" or "status".
    Value call(const std::string& method, List arguments, const std::string& signedText) {
        send(method, std::move(arguments), signedText);
        http().settle(kPatienceMs);
        return outcome;
    }

    // Puts the site, the session and the game info ahead of the arguments, and the session ahead
    // of the signed text. A caller therefore passes only what its method signs beyond the session.
    Value callGame(const std::string& method, List arguments, const std::string& signedText) {
        arguments.insert(arguments.begin(), {kSite, session, kGameInfo});
        return call(method, std::move(arguments), session + signedText);
    }

    HttpResponse get(const std::string& url) {
        HttpResponse result;
        // The handler writes to a local by reference, so the request has to settle before this
        // method returns.
        http().fetch({.url = url},
                     {&run, [&](const HttpResponse& response) { result = response; }});
        http().settle(kPatienceMs);
        return result;
    }

    // Declared first and so destroyed last: the portal and the connection go before the run that
    // their handlers are registered with.
    platform::Run run;
    support::TempFolder setup;
    DevPortal portal;
    // Reads the portal's address while it is being built, so it has to stay below the portal.
    RemotingConnection connection{portal.gatewayUrl()};
    // Holds no open session; submitScore answers it with error 2 until a test puts one from
    // openSession here.
    std::string session = "-1";
    Value outcome;
};

TEST_F(DevPortalTest, SignsInByPasswordOnlyWithTheRightSignature) {
    // Takes the signed password apart from the sent one, so that a right password can travel under
    // a wrong signature.
    const auto signIn = [&](const std::string& password, const std::string& signedPassword) {
        const Record fields{{"nickname", kCyrillicPlayer}, {"password", password}};
        return call("getUserProfileByLogin", {kSite, kGameInfo, toJson(fields)},
                    std::string(kCyrillicPlayer) + signedPassword);
    };
    const std::string password(kPassword);

    // A bad signature gives error 1 although the password is right, while a well signed wrong
    // password is reported by its field.
    EXPECT_EQ(signIn(password, "other")["error"].toInt(), 1);
    EXPECT_EQ(toJson(signIn("wrong", "wrong")["error_fields"]), R"(["password"])");
    const Value profile = signIn(password, password)["value"]["user_profile"];
    EXPECT_EQ(profile["nickname"].text(), kCyrillicPlayer);
    const auto avatar = decodePicture(get(profile["avatar"]["160x280"].text()).body);
    EXPECT_EQ(avatar ? avatar->height() : 0, 280);
    // The refused call is logged too; entry 0 is the one signed with "other".
    EXPECT_FALSE(portal.calls("getUserProfileByLogin").at(0).signatureValid);
}

TEST_F(DevPortalTest, ItsPageBindsAClientHashToAPlayer) {
    const std::string hash(32, 'a');
    // The hash is both an argument and the signed text, and the same poll is repeated before and
    // after the choice.
    const auto poll = [&] { return call("getUserProfileByHash", {kSite, hash, kGameInfo}, hash); };
    const std::string choice = "/sign-in/Mira?hash=" + hash;

    EXPECT_THAT(get(portal.origin() + "/go/glimmoraz/null/portal-login/?session_hash=" +
                    std::string(32, 'b') + "&hash=" + hash)
                    .text(),
                HasSubstr(choice));
    // Error 7 is the answer as long as nobody has been chosen for this hash; following the link is
    // what changes it.
    EXPECT_EQ(poll()["error"].toInt(), 7);
    get(portal.origin() + choice);
    EXPECT_EQ(poll()["value"]["user_profile"]["nickname"].text(), kPlayer);
}

TEST_F(DevPortalTest, AScoreNeedsASessionAndTheBoardsKeyAndIsThenRanked) {
    const std::string board = md5Hex(asBytes("ostrevane.board.Arcade Mode"));
    const Value info = callGame("getLeaderBoardInfo", {board}, board)["value"];
    // The key comes packed, under the board's id with "leaderboard" added to it.
    const std::string key =
        unpackObject(info["leader_board_secure_name"].text()).value()[board + "leaderboard"].text();
    // The key is never sent as an argument; it only enters the signature, between the board and
    // the score.
    const auto submit = [&](const std::string& signedKey) {
        return callGame("submitScore", {board, 100000, nullptr, nullptr},
                        board + signedKey + "100000")["error"]
            .toText();
    };

    // The right key does not help without a session, which gives "2"; with a session a wrong key
    // gives "1".
    EXPECT_EQ(submit(key), "2");
    session = portal.openSession(kPlayer);
    EXPECT_EQ(submit("guess"), "1");
    EXPECT_EQ(submit(key), "0");
    const Value page = callGame("getScore", {board, "filter_top", 3}, "")["value"]["leader_board"];
    EXPECT_EQ(page["score"].list().size(), 3U);
    EXPECT_EQ(page["my_score"]["rating"].toInt(), 2);
}

TEST_F(DevPortalTest, AMedalIsTakenWithItsKey) {
    session = portal.openSession(kPlayer);
    // Asks the portal afresh each time, so the second reading shows whether the medal was really
    // taken.
    const auto lastMedal = [&] {
        return callGame("getAchivments", {"filter_all"}, "filter_all")["value"]["achivments"][7];
    };
    const Value medal = lastMedal();
    const std::string id = md5Hex(asBytes("ostrevane.medal.Endless Life"));
    const std::string key =
        unpackObject(medal["secure_key_obj"].text()).value()[id + "achivment"].text();
    // The medal's id travels inside a JSON list, but the signature is made over the bare id and
    // its key.
    callGame("takeAchivments", {toJson(List(1, Record{{"id", id}}))}, id + key);

    EXPECT_EQ(medal["taken"].toInt(), 0);
    EXPECT_EQ(lastMedal()["taken"].toInt(), 1);
    EXPECT_TRUE(decodePicture(get(medal["image"].text()).body));
}

TEST_F(DevPortalTest, EachFailureEndsACallInItsOwnWay) {
    const std::pair<Failure, std::string> cases[] = {
        {Failure::errorCode(8), R"({"error":8,"value":null,"error_fields":[]})"},
        {Failure::reply(nullptr), "null"},
        {Failure::fault(), R"("fault")"},
        {Failure::garbage(), R"("status")"},
        {Failure::httpError(500), R"("status")"}};
    for (const auto& [failure, expected] : cases) {
        // Armed for one call only, so each case meets its own failure and the plain call after the
        // loop gets error 0.
        portal.fail("getSet", failure, 1);
        EXPECT_EQ(toJson(callGame("getSet", {"1"}, "1")), expected);
    }
    EXPECT_EQ(callGame("getSet", {"1"}, "1")["error"].toText(), "0");
    EXPECT_EQ(callGame("noSuchMethod", {}, "").text(), "fault");
}

TEST_F(DevPortalTest, SilenceTimesOutAndTiesUpNoThreadAfterwards) {
    // If each silent call kept one of the portal's threads, the later requests would never be
    // logged and the wait below would not end. Where the hardware count is unknown it is 0, which
    // still leaves 10 calls.
    const unsigned moreThanItsThreads = std::thread::hardware_concurrency() + 10;
    portal.fail("getSet", Failure::silence());
    for (unsigned count = 1; count <= moreThanItsThreads; ++count) {
        send("getSet", {}, "");
        // The clock may move only after the request has arrived; otherwise the call could time out
        // before the portal had met it.
        while (portal.calls().size() < count) {
            http().poll(1);
        }
        EXPECT_TRUE(outcome.isAbsent());
        scheduler().advanceTo(scheduler().now() + kPatienceMs);
        EXPECT_EQ(outcome.text(), "status");
    }
}

TEST_F(DevPortalTest, AClosedConnectionHearsNothingMore) {
    send("getSet", {}, "");
    // One call is under way at this point and another is made afterwards; neither may reach the
    // handlers.
    connection.dispose();
    send("getSet", {}, "");
    http().settle(kPatienceMs);
    // Moves the clock as well, so that a late timeout would also show up as an outcome.
    scheduler().advanceTo(kPatienceMs);

    EXPECT_TRUE(outcome.isAbsent());
}

TEST_F(DevPortalTest, ServesItsDocumentsUntilToldToFail) {
    for (const char* path :
         {"sites.xml", "skins.xml", "games/pembrisko/glimmoraz.xml", "mobile/games.xml"}) {
        EXPECT_TRUE(parseXml(get(settings().asset_host + "/api/xml/" + path + "?1").text()))
            << path;
    }
    EXPECT_TRUE(parseXml(setup.read("overlay/xml/default.xml")));
    const std::string engine = settings().asset_host + "/api/engine/engine.dat";
    // The digest in the written settings has to match the bytes that the portal serves.
    EXPECT_EQ(sha256Hex(get(engine).body), settings().engine_digest);

    portal.fail("/api/engine/engine.dat", Failure::httpError(404));
    EXPECT_EQ(get(engine).status, 404);
    portal.heal();
    EXPECT_TRUE(get(engine).ok());
}

}  // namespace
}  // namespace dev_portal
