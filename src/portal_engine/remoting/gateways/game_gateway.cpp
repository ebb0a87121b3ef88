/*
 * Builds the requests of the portal's game service and passes them to the base class's send().
 * Each request names a remote method, the event for its reply, the values that travel and the
 * values that the signature covers; the last two lists differ on purpose. Simple look-ups share
 * lookUp(), while the other calls spell out their lists. Module scripts reach the same methods by
 * name through invoke() and the operation table.
 */
#include "portal_engine/remoting/gateways/game_gateway.h"

#include <algorithm>

#include "platform/codec/json.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/remoting/gateways/gateway_operation.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::string_view kService = "App_Models_Amf_Game";
constexpr std::string_view kNewAvatarId = "-1";

bool isEmpty(const Value& id) {
    return id.toTextOr().empty();
}

using Operation = GatewayOperation<GameGateway>;

const Value& at(const List& arguments, std::size_t index) {
    return argument(arguments, index);
}

// The names here are the ones scripts use, and they need not match the remote method: saveAvatar
// calls sendAvatar. A method without an entry cannot be called from a script, and hasOperation()
// will deny it. Arguments are bound by position.
constexpr Operation kOperations[] = {
    {"sendSet", [](GameGateway& g, const List& a) { g.sendSet(at(a, 0)); }},
    {"sendGallery", [](GameGateway& g, const List& a) { g.sendGallery(at(a, 0)); }},
    {"sendLevel", [](GameGateway& g, const List& a) { g.sendLevel(at(a, 0), at(a, 1), at(a, 2)); }},
    {"saveAvatar",
     [](GameGateway& g, const List& a) { g.saveAvatar(at(a, 0), at(a, 1), at(a, 2)); }},
    {"rateLevel", [](GameGateway& g, const List& a) { g.rateLevel(at(a, 0), at(a, 1)); }},
    {"sendUrlToFriends",
     [](GameGateway& g, const List& a) { g.sendUrlToFriends(at(a, 0), at(a, 1)); }},
    {"getChallenge", [](GameGateway& g, const List& a) { g.getChallenge(at(a, 0)); }},
    {"getSet", [](GameGateway& g, const List& a) { g.getSet(at(a, 0)); }},
    {"getLevel", [](GameGateway& g, const List& a) { g.getLevel(at(a, 0)); }},
    {"getAvatar", [](GameGateway& g, const List& a) { g.getAvatar(at(a, 0)); }},
    {"getScore", [](GameGateway& g, const List& a) { g.getScore(at(a, 0), at(a, 1), at(a, 2)); }},
    {"getLeaderBoardInfo", [](GameGateway& g, const List& a) { g.getLeaderBoardInfo(at(a, 0)); }},
    {"submitScore",
     [](GameGateway& g, const List& a) {
         // The last argument becomes a plain flag because submitScore() takes a bool there, unlike
         // its other parameters.
         g.submitScore(at(a, 0), at(a, 1), at(a, 2), at(a, 3), at(a, 4), at(a, 5).toFlag());
     }},
    {"takeAchivments", [](GameGateway& g, const List& a) { g.takeAchivments(at(a, 0), at(a, 1)); }},
    {"getAchivments", [](GameGateway& g, const List& a) { g.getAchivments(at(a, 0)); }},
};

}  // namespace

void GameGateway::sendSet(const Value& set) {
    send(kService, {.method = "sendSet",
                    .replyName = RemotingGameEvent::SEND_SET,
                    .sent = {site(), session(), gameInfo(), set},
                    .covered = {site(), session()}});
}

void GameGateway::sendGallery(const Value& picture) {
    send(kService, {.method = "sendGallery",
                    .replyName = RemotingGameEvent::SEND_GALLERY,
                    .sent = {site(), session(), gameInfo(), picture},
                    .covered = {site(), session()}});
}

// The level is signed between site and session, whereas most calls sign the session second. The
// order of this list is separate from the order in which the values are sent.
void GameGateway::sendLevel(const Value& level, const Value& picture, const Value& fields) {
    send(kService, {.method = "sendLevel",
                    .replyName = RemotingGameEvent::SEND_LEVEL,
                    .sent = {site(), session(), gameInfo(), level, picture, toJson(fields)},
                    .covered = {site(), level, session()}});
}

void GameGateway::saveAvatar(const Value& avatarId, const Value& parameters, const Value& picture) {
    // The replacement is made before either list is built, so an empty identifier is both sent and
    // signed as "-1".
    const Value id = isEmpty(avatarId) ? Value(kNewAvatarId) : avatarId;
    // The picture travels whole but enters the signature only as its byte count: a picture of 2048
    // bytes is signed as 2048.
    send(kService, {.method = "sendAvatar",
                    .replyName = RemotingGameEvent::SAVE_AVATAR,
                    .sent = {site(), session(), gameInfo(), id, parameters, picture},
                    .covered = {site(), session(), id, parameters, picture.bytes().size()}});
}

void GameGateway::rateLevel(const Value& levelId, const Value& rating) {
    send(kService, {.method = "rateLevel",
                    .replyName = RemotingGameEvent::RATE_LEVEL,
                    .sent = {site(), session(), gameInfo(), levelId, rating},
                    .covered = {site(), rating, session()}});
}

// The fields travel as one JSON text, and the remote method's name is singular, unlike the
// operation's.
void GameGateway::sendUrlToFriends(const Value& url, const Value& fields) {
    send(kService, {.method = "sendUrlToFriend",
                    .replyName = RemotingGameEvent::SEND_URL_TO_FRIENDS,
                    .sent = {site(), session(), gameInfo(), url, toJson(fields)},
                    .covered = {site(), session(), url}});
}

void GameGateway::getChallenge(const Value& id) {
    Call call = lookUp("getChallenge", RemotingGameEvent::GET_CHALLENGE, id);
    // The request still goes to getChallenge and is answered under its own event; only the method
    // name used for signing is that of getSet. Without this line it would be signed like any other
    // look-up.
    call.signedAs = "getSet";
    send(kService, std::move(call));
}

void GameGateway::getSet(const Value& id) {
    send(kService, lookUp("getSet", RemotingGameEvent::GET_SET, id));
}

void GameGateway::getLevel(const Value& id) {
    send(kService, lookUp("getLevel", RemotingGameEvent::GET_LEVEL, id));
}

void GameGateway::getAvatar(const Value& id) {
    send(kService, lookUp("getAvatar", RemotingGameEvent::GET_AVATAR, id));
}

void GameGateway::getScore(const Value& boardId, const Value& filter, const Value& amount) {
    // The default in the declaration serves only C++ callers that leave the amount out. The
    // operation table always passes a third argument, so a none has to become 50 here.
    const Value rows = amount.isNone() ? Value(kDefaultScoreRows) : amount;
    send(kService, {.method = "getScore",
                    .replyName = RemotingGameEvent::GET_SCORE,
                    .sent = {site(), session(), gameInfo(), boardId, filter, rows},
                    .covered = {site(), session()}});
}

void GameGateway::getLeaderBoardInfo(const Value& boardId) {
    send(kService, lookUp("getLeaderBoardInfo", RemotingGameEvent::GET_LEADER_BOARD_INFO, boardId));
}

void GameGateway::submitScore(const Value& boardId, const Value& secureKey, const Value& score,
                              const Value& scoreData, const Value& challengeId, bool temporary) {
    // The temporary flag travels inside the game's information, so this call packs its own record
    // instead of using gameInfo() like the others.
    Record info = EngineGlobal::game_info().object();
    info.set("temporary_score", temporary);
    // An empty challenge identifier is sent as none, so the service receives one form for "no
    // challenge".
    const Value challenge = isEmpty(challengeId) ? Value(nullptr) : challengeId;
    send(kService, {.method = "submitScore",
                    .replyName = RemotingGameEvent::SUBMIT_SCORE,
                    .sent = {site(), session(), toJson(info), boardId, score, scoreData, challenge},
                    .covered = {site(), session(), boardId, secureKey, score}});
}

void GameGateway::takeAchivments(const Value& medals, const Value& keys) {
    List covered{site(), session()};
    // Identifiers and keys are signed in turn: medals 7 and 9 with keys a and b add 7, a, 9, b
    // after the site and session. Stopping at the shorter list keeps both indexes in range, and
    // the order must match between the lists.
    for (std::size_t i = 0; i < std::min(medals.list().size(), keys.list().size()); ++i) {
        covered.push_back(medals[i][ACH_ID]);
        covered.push_back(keys[i]);
    }
    send(kService, {.method = "takeAchivments",
                    .replyName = RemotingGameEvent::TAKE_ACHIVMENTS,
                    .sent = {site(), session(), gameInfo(), toJson(medals)},
                    .covered = std::move(covered)});
}

// A none is replaced by the "all" filter before lookUp(), so the same filter text is sent and
// signed.
void GameGateway::getAchivments(const Value& filter) {
    send(kService, lookUp("getAchivments", RemotingGameEvent::GET_ACHIVMENTS,
                          filter.isNone() ? Value(ACHIVMENT_FILTER_ALL) : filter));
}

// Searches the same table as invoke(), so a name accepted here can also be called.
bool GameGateway::hasOperation(std::string_view operation) {
    return findOperation(kOperations, operation) != nullptr;
}

// False means the name is unknown and nothing was called. True says only that the operation was
// started; its outcome arrives later as an event.
bool GameGateway::invoke(std::string_view operation, const List& arguments) {
    const Operation* found = findOperation(kOperations, operation);
    if (found) {
        found->call(*this, arguments);
    }
    return found != nullptr;
}

// Puts the identifier in both lists and returns the call unsent, which lets getChallenge() adjust
// it first.
GameGateway::Call GameGateway::lookUp(std::string_view method, std::string_view replyName,
                                      const Value& id) {
    return {.method = method,
            .replyName = replyName,
            .sent = {site(), session(), gameInfo(), id},
            .covered = {site(), session(), id}};
}

}  // namespace portal_engine
