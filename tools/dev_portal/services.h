#pragma once

#include "dev_portal/world.h"
#include "platform/core/value.h"

namespace dev_portal {

/// A call whose signature, site and game are right.
struct Request {
    World& world;
    /// The arguments by name.
    const platform::Record& arguments;
    /// Whose session it carries; null for a guest.
    Player* player;

    const platform::Value& operator[](std::string_view name) const { return arguments[name]; }
};

// Each gives the whole reply of the remote method of its name.

platform::Value getUserProfileBySession(const Request& request);
platform::Value getUserProfileByLogin(const Request& request);
platform::Value getUserProfileByHash(const Request& request);
platform::Value userLogout(const Request& request);

platform::Value getLeaderBoardInfo(const Request& request);
platform::Value submitScore(const Request& request);
platform::Value getScore(const Request& request);
platform::Value getAchivments(const Request& request);
platform::Value takeAchivments(const Request& request);

platform::Value sendSet(const Request& request);
platform::Value sendGallery(const Request& request);
platform::Value sendLevel(const Request& request);
platform::Value sendAvatar(const Request& request);
platform::Value rateLevel(const Request& request);
platform::Value sendUrlToFriend(const Request& request);
platform::Value getSet(const Request& request);
platform::Value getLevel(const Request& request);
platform::Value getAvatar(const Request& request);
platform::Value getChallenge(const Request& request);

}  // namespace dev_portal
