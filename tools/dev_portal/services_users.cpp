/*
 * Signs players in by an open session, by nickname and password or by a hash, and signs them out.
 * All three ways in answer through signedIn with a session and a profile; the first gives back the
 * session it was sent, while the other two open a new one in the world.
 */
#include "dev_portal/replies.h"
#include "dev_portal/services.h"

namespace dev_portal {

using namespace platform;

namespace {

Value signedIn(const Player& player, const std::string& session) {
    return success(Record{{"user_session_id", session}, {"user_profile", player.profile}});
}

}  // namespace

// Relies on request.player being set, so the session must have been matched to a player before the
// call.
Value getUserProfileBySession(const Request& request) {
    return signedIn(*request.player, request["session"].text());
}

Value getUserProfileByLogin(const Request& request) {
    const Value& fields = request["fields"];
    Player* player = request.world.findPlayer(fields["nickname"].text());
    // An unknown nickname puts both fields at fault, a wrong password only the password.
    if (!player) {
        return refusal(kUserFieldsError, {"nickname", "password"});
    }
    if (fields["password"].text() != player->password) {
        return refusal(kUserFieldsError, List{"password"});
    }
    return signedIn(*player, request.world.openSession(*player));
}

Value getUserProfileByHash(const Request& request) {
    // Good once, or signing out and asking again would sign in with no page in between.
    const auto bound = request.world.hashes.extract(request["hash"].text());
    // The entry has already left the map; `bound` owns it until the return, so its player can
    // still be read here. A second call with the same hash finds nothing and is refused.
    return bound ? signedIn(*bound.mapped(), request.world.openSession(*bound.mapped()))
                 : refusal(kSessionHashError);
}

Value userLogout(const Request& request) {
    // Erasing an unknown session does nothing, so signing out twice also succeeds. The player's
    // other sessions stay open.
    request.world.sessions.erase(request["session"].text());
    return success(nullptr);
}

}  // namespace dev_portal
