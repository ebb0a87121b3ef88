/*
 * Drives the game and user gateways against a DevPortal and compares what arrives there with what
 * was asked. A call is signed, sent, and answered later by one event, either under the reply's
 * name or as the gateway's error; answerTo wraps that path for a single call. The fixture loads
 * the portal's settings and introduces the game first, since the address and the signing texts
 * depend on them. Further tests cover which gateway address is accepted, and the last one how the
 * error code of a reply is read.
 */
#include "dev_portal/dev_portal.h"
#include "platform/codec/digest.h"
#include "platform/codec/json.h"
#include "platform/codec/picture.h"
#include "platform/core/strings.h"
#include "platform/settings/settings.h"
#include "portal_engine/engine_core_fixture.h"
#include "portal_engine/remoting/gateways/game_gateway.h"
#include "portal_engine/remoting/gateways/user_gateway.h"
#include "portal_engine/remoting/remoting_reply.h"

namespace portal_engine {
namespace {

using namespace platform;
using dev_portal::Failure;
using testing::SizeIs;

class Gateways : public EngineCoreFixture {
protected:
    Gateways() {
        // parse returns its complaint, so nullopt means that the settings were taken.
        EXPECT_EQ(changeSettings().parse(portal.settingsJson()), std::nullopt);
        introduceGame();
    }

    /// What the gateway raises for the call: the event's name and its value.
    std::pair<std::string, Value> answerTo(RemotingEngineGateway& gateway,
                                           std::string_view operation, const List& arguments,
                                           std::string_view replyName) {
        std::optional<std::pair<std::string, Value>> answer;
        Object listener;
        // Listening for both outcomes makes an unexpected error show up as an answer of the other
        // type, not as a wait that runs out.
        for (const std::string_view type : {replyName, RemotingEngineEvent::ERROR}) {
            gateway.addEventListener(type, &listener, [&](const Event& event) {
                EXPECT_FALSE(answer) << "answered twice";
                answer.emplace(event.type(), event.value());
            });
        }
        EXPECT_TRUE(gateway.invoke(operation, arguments));
        // An answer inside invoke would run the listener while its caller is still in the middle
        // of the call.
        EXPECT_FALSE(answer) << "answered inside the call";
        waitUntil([&] { return answer.has_value(); });
        // If no answer came, the empty pair makes the caller's comparison fail instead of an empty
        // optional being read.
        return answer.value_or(std::pair<std::string, Value>());
    }

    // The default argument builds a new gateway for each call, after the test has changed the
    // settings or launch parameters. The temporary lives until the call returns, which includes
    // the wait for the answer.
    std::pair<std::string, Value> askForSet(GameGateway&& gateway = GameGateway()) {
        return answerTo(gateway, "getSet", {dev_portal::kSampleId}, "get_set");
    }

    dev_portal::DevPortal portal;
};

// The operation and arguments are what the caller gives; the method and sent are what has to
// arrive, without the signature that the check appends. The names can differ: saveAvatar travels
// as sendAvatar.
struct WireCase {
    std::string operation;
    List arguments;
    std::string method;
    List sent;
    /// What is signed before the signing text.
    std::string covered;
    std::string replyName;
};

TEST_F(Gateways, EveryCallCrossesTheSocketInItsOrderAndSigned) {
    const std::string id = portal.openSession(dev_portal::kPlayer);
    EngineGlobal::set_session_id(id);
    const std::string site = "pembrisko";
    const std::string both = site + id;
    const std::string hash = EngineGlobal::hash();
    const std::string info = toJson(EngineGlobal::game_info().object());
    // Cuts the closing brace off the JSON and adds the flag as last member, so {"a":1} would
    // become {"a":1,"temporary_score":true}. This needs an object with at least one member.
    const std::string temporaryInfo =
        info.substr(0, info.size() - 1) + R"(,"temporary_score":true})";
    const Bytes png = encodePng(Bitmap(2, 2));
    // The letters are sent whole, but the signature covers only the low byte of each: О is U+041E
    // and gives 1E, к is U+043A and gives 3A, a colon.
    const Record login{{"nickname", "Оксана"}, {"password", "чашка"}};
    const Record fields{{"level_name", "Agar"}};
    const List medals{Record{{"id", 1}}, Record{{"id", "b"}}, Record{{"id", 3}}};

    const WireCase userCases[] = {
        {"getUserProfileBySession",
         {},
         "getUserProfileBySession",
         {site, id, info},
         both,
         "get_user_profile_by_session"},
        // The low bytes of the Cyrillic letters.
        {"getUserProfileByLogin",
         {login},
         "getUserProfileByLogin",
         {site, info, toJson(login)},
         site + "\x1e:A0=0G0H:0",
         "get_user_profile_by_login"},
        {"getUserProfileByHash",
         {},
         "getUserProfileByHash",
         {site, hash, info},
         site + hash,
         "get_user_profile_by_hash"},
        {"userLogout", {}, "userLogout", {site, info, id}, both, "user_logout"},
    };
    // What is signed differs from what is sent. rateLevel signs the rating 5 but not the level 7.
    // submitScore signs KEY without sending it, and its final true selects temporaryInfo.
    // takeAchivments sends three medals but signs 1KbL, as the third has no key to go with it.
    // saveAvatar turns the empty id into -1 and signs the byte count of the picture in place of
    // its bytes.
    const WireCase gameCases[] = {
        {"sendSet", {"SET"}, "sendSet", {site, id, info, "SET"}, both, "send_set"},
        {"sendGallery", {png}, "sendGallery", {site, id, info, png}, both, "send_gallery"},
        {"sendLevel",
         {"LEVEL", Value(), fields},
         "sendLevel",
         {site, id, info, "LEVEL", nullptr, toJson(fields)},
         site + "LEVEL" + id,
         "send_level"},
        {"rateLevel",
         {"7", 5},
         "rateLevel",
         {site, id, info, "7", 5},
         site + "5" + id,
         "rate_level"},
        {"sendUrlToFriends",
         {"URL", fields},
         "sendUrlToFriend",
         {site, id, info, "URL", toJson(fields)},
         both + "URL",
         "send_url_to_freinds"},
        {"getChallenge", {"7"}, "getChallenge", {site, id, info, "7"}, both + "7", "get_challenge"},
        {"getSet", {"7"}, "getSet", {site, id, info, "7"}, both + "7", "get_set"},
        {"getLevel", {"7"}, "getLevel", {site, id, info, "7"}, both + "7", "get_level"},
        {"getAvatar",
         {nullptr},
         "getAvatar",
         {site, id, info, nullptr},
         both + "null",
         "get_avatar"},
        {"getScore", {}, "getScore", {site, id, info, nullptr, nullptr, 50}, both, "get_score"},
        {"getLeaderBoardInfo",
         {"B"},
         "getLeaderBoardInfo",
         {site, id, info, "B"},
         both + "B",
         "get_leader_board_info"},
        {"submitScore",
         {"B", "KEY", 0.5, "DATA", "", true},
         "submitScore",
         {site, id, temporaryInfo, "B", 0.5, "DATA", nullptr},
         both + "BKEY0.5",
         "submit_score"},
        {"takeAchivments",
         {medals, List{"K", "L"}},
         "takeAchivments",
         {site, id, info, toJson(medals)},
         both + "1KbL",
         "take_achovments"},
        {"getAchivments",
         {},
         "getAchivments",
         {site, id, info, "filter_all"},
         both + "filter_all",
         "get_achovments"},
        {"saveAvatar",
         {"", "LOOK", png},
         "sendAvatar",
         {site, id, info, "-1", "LOOK", png},
         both + "-1LOOK" + std::to_string(png.size()),
         "save_avatar"},
    };

    const auto check = [&](RemotingEngineGateway&& gateway, std::string_view service,
                           const WireCase& wire) {
        SCOPED_TRACE(wire.operation);
        const auto [type, reply] =
            answerTo(gateway, wire.operation, wire.arguments, wire.replyName);
        // answerTo returns once the answer is in, so the last call on record is the one just made.
        const dev_portal::Call call = portal.calls().back();
        List expected = wire.sent;
        // The settings hold no text of its own for a challenge, which is signed as a set.
        const std::string signedAs = wire.method == "getChallenge" ? "getSet" : wire.method;
        // The signature is the MD5 of the covered text followed by the method's signing text, and
        // it travels as the last argument.
        expected.emplace_back(md5Hex(asBytes(wire.covered + settings().signingText(signedAs))));
        EXPECT_EQ(call.service, service);
        EXPECT_EQ(call.method, wire.method);
        EXPECT_EQ(toJson(call.arguments), toJson(expected));
        // The two calls with keys were given ones that the portal never handed out.
        EXPECT_EQ(call.signatureValid,
                  wire.method != "submitScore" && wire.method != "takeAchivments");
        // A call with an invalid signature is still answered under the reply's name and not as an
        // error event, so this holds for submitScore and takeAchivments too.
        EXPECT_EQ(type, wire.replyName);
        EXPECT_EQ(reply, call.reply);
    };
    for (const WireCase& wire : gameCases) {
        check(GameGateway(), "App_Models_Amf_Game", wire);
    }
    // The user calls come second because they end with userLogout, while the game calls carry the
    // id of the open session.
    for (const WireCase& wire : userCases) {
        check(UserGateway(), "App_Models_Amf_User", wire);
    }
    // Fifteen game calls and four user calls: no operation sends a second request.
    EXPECT_THAT(portal.calls(), SizeIs(19));
}

TEST_F(Gateways, ACyrillicPlayerSignsInAndScoresWithTheKeysOfThePortal) {
    UserGateway users;
    GameGateway games;
    const auto ask = [&](RemotingEngineGateway& gateway, std::string_view operation,
                         const List& arguments, std::string_view replyName) {
        const RemotingReply reply(answerTo(gateway, operation, arguments, replyName).second);
        EXPECT_EQ(reply.code, 0) << operation;
        return reply.value;
    };
    const Record login{{"nickname", dev_portal::kCyrillicPlayer},
                       {"password", dev_portal::kPassword}};
    const Value player = ask(users, "getUserProfileByLogin", {login}, "get_user_profile_by_login");
    EXPECT_EQ(player["user_profile"]["nickname"].text(), dev_portal::kCyrillicPlayer);
    // The session id has to be set before the game calls below, since it is part of what they send
    // and sign.
    EngineGlobal::set_session_id(player["user_session_id"].text());

    const std::string board =
        ask(games, "getScore", {}, "get_score")["leader_board"]["structure"][0]["id"].toText();
    const Value boardInfo = ask(games, "getLeaderBoardInfo", {board}, "get_leader_board_info");
    // The keys arrive as encrypted text. Once decrypted they form an object, in which the board's
    // key is stored under a name made from the board's id. The medal below gets its key in the
    // same way.
    const Value boardKeys =
        EngineGlobal::uncryptObj(boardInfo["leader_board_secure_name"].text()).value();
    ask(games, "submitScore", {board, boardKeys[EngineGlobal::getLeaderBoardKeyName(board)], 1234},
        "submit_score");

    const Value medal = ask(games, "getAchivments", {}, "get_achovments")["achivments"][0];
    const Value medalKeys = EngineGlobal::uncryptObj(medal["secure_key_obj"].text()).value();
    const List taken{Record{{"id", medal["id"]}, {"value", 0}}};
    // The keys run parallel to the medals taken, the first key belonging to the first medal.
    const List keys{medalKeys[EngineGlobal::getAchivmentKeyName(medal["id"].toText())]};
    ask(games, "takeAchivments", {taken, keys}, "take_achovments");
}

TEST_F(Gateways, EveryFailureOfTheTransportIsOneErrorEvent) {
    // The last argument limits the failure to one call, so the request at the end of the test
    // succeeds without a reset.
    portal.fail("getSet", Failure::fault(), 1);
    // A fault sent by the portal is reported with the reply name of the call. The failures in the
    // loop also give one error event, but with another text.
    EXPECT_EQ(askForSet(), std::pair(std::string("remoting_error"), Value("get_set")));

    for (const Failure& failure :
         {Failure::garbage(), Failure::httpError(500), Failure::silence()}) {
        portal.fail("getSet", failure, 1);
        const auto [type, value] = askForSet();
        EXPECT_EQ(type, "remoting_error");
        EXPECT_NE(value.text(), "get_set");
    }
    EXPECT_EQ(askForSet().first, "get_set");
}

TEST_F(Gateways, AClosedGatewayStaysSilent) {
    GameGateway gateway;
    gateway.addEventListener("get_set", &*run, [] { ADD_FAILURE(); });
    gateway.addEventListener(RemotingEngineEvent::ERROR, &*run, [] { ADD_FAILURE(); });
    gateway.getSet("1");
    // The first call is still under way here and the second starts afterwards. Neither may raise
    // an event, and the long wait leaves time for a late one.
    gateway.clearEvents();
    gateway.getSet("1");
    host.wait(20'000);
}

TEST_F(Gateways, EachGatewayHearsOnlyItsOwnAnswersOnePerCall) {
    GameGateway asking;
    GameGateway bystander;
    int answers = 0;
    asking.addEventListener("get_set", &*run, [&] { ++answers; });
    bystander.addEventListener("get_set", &*run, [] { ADD_FAILURE(); });
    asking.getSet(dev_portal::kSampleId);
    asking.getSet(dev_portal::kSampleId);
    waitUntil([&] { return portal.calls().size() == 2 && answers == 2; });
    // The wait above ends as soon as two answers are counted, so this one gives a surplus answer
    // time to show.
    host.wait(1000);
    EXPECT_EQ(answers, 2);
}

TEST_F(Gateways, TheLaunchParameterIsHeededOnlyForThePortalsOwnHosts) {
    dev_portal::DevPortal other;
    // This is the same server under another host name, so whether a call arrives depends on the
    // check of the name and not on the network.
    const std::string byName = replaceAll(other.gatewayUrl(), "127.0.0.1", "localhost");
    const auto reachesOther = [&](const std::string& parameter) {
        const std::size_t before = other.calls().size();
        device().launchParameters.set("gateway", parameter);
        askForSet();
        return other.calls().size() > before;
    };
    changeSettings().trusted_domains.clear();
    // The list of trusted domains is empty, yet this address passes: its host is that of the
    // fixture's own portal, and the different port does not matter.
    EXPECT_TRUE(reachesOther(other.gatewayUrl()));
    EXPECT_FALSE(reachesOther(byName));
    // What stands before the @ is user information, so the host is still localhost and is turned
    // down like the plain name.
    EXPECT_FALSE(reachesOther(replaceAll(byName, "//", "//127.0.0.1@")));
    changeSettings().trusted_domains = {"localhost"};
    EXPECT_TRUE(reachesOther(byName));

    const std::size_t before = portal.calls().size();
    // The launch parameter still names the other portal, which is accepted by now, but an address
    // given to the constructor takes precedence.
    askForSet(GameGateway(portal.gatewayUrl()));
    EXPECT_THAT(portal.calls(), SizeIs(before + 1));
}

TEST_F(Gateways, UnderAnHttpsApiHostOnlyAnHttpsGatewayIsTaken) {
    changeSettings().api_host = replaceAll(portal.origin(), "http:", "https:");
    // Read after the API host has become https, so this is the address a gateway falls back to
    // when the parameter is turned down.
    const std::string usual = EngineGlobal::gateway_url();
    const std::string secure =
        replaceAll(portal.gatewayUrl(), "http://127.0.0.1", "https://localhost");
    const struct {
        std::string parameter;
        std::string taken;
    } cases[] = {
        {portal.gatewayUrl(), usual},
        {secure, secure},
    };
    for (const auto& each : cases) {
        device().launchParameters.set("gateway", each.parameter);
        // The address is settled in the constructor and can be read without making a call.
        EXPECT_EQ(GameGateway().rs->address(), each.taken) << each.parameter;
    }
    const std::size_t before = portal.calls().size();
    device().launchParameters.set("gateway", portal.gatewayUrl());
    askForSet();
    EXPECT_THAT(portal.calls(), SizeIs(before)) << "no password or session goes by plain http";
}

TEST(RemotingReply, IsASuccessOnlyWhenItSaysSo) {
    // A loose conversion would turn several of these into 0 and so into a success: false, the
    // empty text, 0.5 when cut to a whole number, and 4294967296, which is 2 to the 32nd and
    // leaves 0 in 32 bits. They have to give kUnreadable instead.
    const Value unreadable[] = {Value(), nullptr, false,        "",     " ",
                                "none",  0.5,     4294967296.0, List{}, kNotANumber};
    for (const Value& error : unreadable) {
        EXPECT_EQ(RemotingReply(Record{{"error", error}}).code, RemotingReply::kUnreadable)
            << toJson(error);
    }
    EXPECT_FALSE(RemotingReply("fine").ok());
    // A number written as text is readable, so "0" is a success like 0.
    EXPECT_TRUE(RemotingReply(Record{{"error", "0"}}).ok());

    // A refusal keeps its own code, and the names of the rejected fields come along with it.
    const RemotingReply refusal(Record{{"error", 7}, {"error_fields", List{"user_email"}}});
    EXPECT_EQ(refusal.code, GameGateway::FIELDS_ERROR);
    EXPECT_THAT(refusal.errorFields, testing::ElementsAre("user_email"));
}

}  // namespace
}  // namespace portal_engine
