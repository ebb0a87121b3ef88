/*
 * Lists the medals and records which of them a player holds. The medals in the world carry nothing
 * about players; holding one means that its identifier is in Player::medals, which takeAchivments
 * fills and the listings read through holds. What depends on the player is added to copies, row by
 * row.
 */
#include "dev_portal/replies.h"
#include "dev_portal/services.h"

namespace dev_portal {

using namespace platform;

namespace {

// A guest, being null, holds nothing.
bool holds(const Player* player, const Record& medal) {
    return player && player->medals.contains(medal["id"].text());
}

List ownMedals(const Request& request) {
    List rows;
    // Taken by value, since "taken" must not be written into the medal that all players share.
    for (Record medal : request.world.medals) {
        medal.set("taken", holds(request.player, medal) ? 1 : 0);
        rows.emplace_back(std::move(medal));
    }
    return rows;
}

List friendsMedals(const Request& request) {
    List rows;
    for (const Player& other : request.world.players) {
        // Friendship is read from the asking player's side only, and a guest has no friends, so a
        // guest gets an empty list. A medal held by two friends gives two rows, each with its own
        // profile.
        const bool isFriend = request.player && request.player->friends.contains(other.nickname);
        for (Record medal : request.world.medals) {
            if (isFriend && holds(&other, medal)) {
                medal.set("taken", 1);
                medal.set("friend", Record{{"user_profile", other.profile}});
                rows.emplace_back(std::move(medal));
            }
        }
    }
    return rows;
}

}  // namespace

Value getAchivments(const Request& request) {
    const std::string& filter = request["filter"].text();
    if (filter != "filter_all" && filter != "filter_my" && filter != "filter_friends") {
        return refusal(kFilterError);
    }
    // "filter_all" and "filter_my" give the same rows; "taken" tells the held ones apart.
    const List rows = filter == "filter_friends" ? friendsMedals(request) : ownMedals(request);
    return success(Record{{"achivments", rows}, {"achivments_sort", filter}});
}

Value takeAchivments(const Request& request) {
    for (const Value& medal : request["medals"].list()) {
        // Needs a signed-in player. Inserting into a set makes taking a medal twice harmless.
        request.player->medals.insert(medal["id"].text());
    }
    List held;
    // Walks the known medals, so an identifier that matches none of them is left out of the reply.
    for (const Record& medal : request.world.medals) {
        if (holds(request.player, medal)) {
            held.emplace_back(Record{{"id", medal["id"]}});
        }
    }
    return success(held);
}

}  // namespace dev_portal
