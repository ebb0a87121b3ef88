#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/value.h"

namespace dev_portal {

struct Player {
    std::string nickname;
    std::string password;
    std::string country;
    /// As the user service hands it out.
    platform::Value profile;
    std::set<std::string> friends;
    /// The identifiers of the medals held.
    std::set<std::string> medals;
};

struct Score {
    const Player* player;
    double points;
    int daysAgo;
};

struct Board {
    std::string id;
    std::string name;
    /// Each player's best, the latest first.
    std::vector<Score> scores;
};

/// All that the portal knows. It starts from data/samples.json.
struct World {
    explicit World(std::string portalOrigin);

    Player* findPlayer(std::string_view nickname);
    Player* playerOfSession(const std::string& session) const;
    std::string openSession(Player& player);
    Board* findBoard(std::string_view id);

    /// The key that goes into the signature of a score on that board, or of that medal.
    std::string secureKey(std::string_view id) const;
    /// Packed-object text that holds that key under the identifier followed by `suffix`.
    std::string packedKey(const std::string& id, std::string_view suffix) const;

    /// Puts a picture among the documents, and gives its address.
    std::string addPicture(const platform::Bytes& file);

    std::string origin;
    std::string secret;
    /// The names of the portal's sites, the one game that it knows, and that game's title.
    platform::Value facts;
    /// Never grows, so pointers to its players stay valid.
    std::vector<Player> players;
    std::vector<Board> boards;
    /// As the game service lists them, without what depends on the player.
    std::vector<platform::Record> medals;
    std::map<std::string, Player*> sessions;
    std::map<std::string, Player*> hashes;
    /// Shared content by identifier, as the game service hands it out.
    platform::Record sets, levels, avatars, challenges;
    /// What is served by path.
    std::map<std::string, std::string, std::less<>> documents;
};

/// A file of data/, with the portal's origin in place of "{origin}".
std::string readData(std::string_view name, std::string_view origin);

/// 32 hexadecimal digits that nobody can guess.
std::string randomDigits();

}  // namespace dev_portal
