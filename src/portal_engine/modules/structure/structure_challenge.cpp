/*
 * Gives typed access to a challenge. `ini` copies the plain entries and has `readPlayers` turn the
 * players into profile objects, which `players` later hands out as shared pointers to the same
 * objects.
 */
#include "portal_engine/modules/structure/structure_challenge.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/remoting/gateways/game_gateway.h"
#include "portal_engine/remoting/gateways/user_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

List readPlayers(const Value& players) {
    List profiles;
    for (const Value& player : players.list()) {
        // One entry that is not a record discards the whole list: a record followed by a number
        // gives no players, not one, so a caller never sees a partial contest.
        if (!player.isRecord()) {
            return {};
        }
        profiles.emplace_back(
            std::make_shared<StructureProfile>(player[UserGateway::USER_PROFILE]));
    }
    return profiles;
}

}  // namespace

std::optional<std::string> StructureChallenge::challenge_id() const {
    return textEntry(GameGateway::CHALLENGE_ID);
}

void StructureChallenge::set_challenge_id(const std::optional<std::string>& id) {
    setEntry(GameGateway::CHALLENGE_ID, id);
}

std::optional<std::string> StructureChallenge::leaderboard_id() const {
    return textEntry(GameGateway::LB_ID);
}

std::vector<std::shared_ptr<StructureProfile>> StructureChallenge::players() const {
    std::vector<std::shared_ptr<StructureProfile>> profiles;
    for (const Value& player : entry(GameGateway::CHALLENGE_PLAYERS).list()) {
        profiles.push_back(player.as<StructureProfile>());
    }
    return profiles;
}

Value StructureChallenge::score_data() const {
    // The record keeps the packed form, so each call unpacks it again; hold on to the result if it
    // is needed repeatedly.
    return EngineGlobal::unpackPayload(entry(GameGateway::SCORE_DATA));
}

void StructureChallenge::ini(const Value& source) {
    copyEntries(source, {GameGateway::CHALLENGE_ID, GameGateway::LB_ID, GameGateway::LB_NAME,
                         GameGateway::SCORE_DATA});
    setEntry(GameGateway::CHALLENGE_PLAYERS, readPlayers(source[GameGateway::CHALLENGE_PLAYERS]));
}

}  // namespace portal_engine
