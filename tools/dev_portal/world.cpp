/*
 * Builds the portal's whole state in memory from samples.json and answers lookups in it. The
 * constructor loads players, then boards, then medals, then shared content, because scores need
 * the players and the sample challenge needs both players and boards. Scores, sessions and hashes
 * hold plain pointers into World::players, so that vector must be complete before any of them is
 * made.
 */
#include "dev_portal/world.h"

#include <algorithm>

#include "dev_portal/dev_portal.h"
#include "dev_portal/pictures.h"
#include "platform/codec/cipher.h"
#include "platform/codec/digest.h"
#include "platform/codec/json.h"
#include "platform/codec/packed_object.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/store/disk.h"
#include "platform/store/files.h"

namespace dev_portal {

using namespace platform;

namespace {

// Each byte becomes two hexadecimal digits, so 16 give the 32 that randomDigits promises.
constexpr std::size_t kRandomBytes = 16;

// Depends on nothing but kind and name, so it is the same in every run and can be worked out
// before the item itself is loaded. The kind keeps a board and a medal of the same name apart.
std::string identifierOf(std::string_view kind, std::string_view name) {
    return md5Hex(asBytes("ostrevane." + std::string(kind) + "." + std::string(name)));
}

Value profileOf(const World& world, const Value& sample) {
    // The number of players loaded so far, so the first gets 0. This holds because the profile is
    // made before the player is added.
    const int seed = static_cast<int>(world.players.size());
    const auto avatar = [&](int width, int height) {
        return world.origin + picturePath("avatar", seed, width, height);
    };
    // A snapshot: the counts of friends and medals come from the sample, and medals taken later do
    // not change them.
    return Record{{"name", sample["name"]},
                  {"surname", sample["surname"]},
                  {"nickname", sample["nickname"]},
                  {"email", "player" + std::to_string(seed) + "@example.com"},
                  {"avatar", Record{{"40x40", avatar(40, 40)},
                                    {"160x160", avatar(160, 160)},
                                    {"160x280", avatar(160, 280)}}},
                  {"friends", sample["friends"].list().size()},
                  {"achivments", sample["medals"].list().size()},
                  {"favorites", 1},
                  {"level", sample["level"]},
                  {"experience", sample["experience"]}};
}

void addPlayer(World& world, const Value& sample) {
    Player player{.nickname = sample["nickname"].text(),
                  .password = std::string(kPassword),
                  .country = sample["country"].text(),
                  .profile = profileOf(world, sample)};
    for (const Value& nickname : sample["friends"].list()) {
        player.friends.insert(nickname.text());
    }
    for (const Value& name : sample["medals"].list()) {
        // The sample lists medals by name. It must be the English name, since addMedal makes its
        // identifiers from that one.
        player.medals.insert(identifierOf("medal", name.text()));
    }
    world.players.push_back(std::move(player));
}

void addBoard(World& world, const Value& sample) {
    Board board{.id = identifierOf("board", sample["name"].text()), .name = sample["name"].text()};
    // The rows keep the order of the file, so samples.json has to list the latest score first, as
    // Board::scores requires.
    for (const Value& row : sample["scores"].list()) {
        board.scores.push_back({world.findPlayer(row["nickname"].text()), row["score"].toNumber(),
                                row["days_ago"].toInt()});
    }
    world.boards.push_back(std::move(board));
}

void addMedal(World& world, const Value& sample) {
    constexpr int kSide = 64;
    const int seed = static_cast<int>(world.medals.size());
    const std::string id = identifierOf("medal", sample["name"]["ENG"].text());
    // Starts from all that the sample has, so further fields in the file reach the client
    // unchanged; the identifier, image and key are set on top.
    Record medal = sample.record();
    medal.set("id", id);
    medal.set("image", world.origin + picturePath("medal", seed, kSide, kSide));
    medal.set("secure_key_obj", world.packedKey(id, "achivment"));
    world.medals.push_back(std::move(medal));
}

// Comes last: it looks up two players by nickname and takes the first board, and all of these have
// to be among the samples.
void addSharedContent(World& world) {
    const auto payload = [](Value value) {
        return packObject(Record{{"value", std::move(value)}});
    };
    const auto seat = [&](std::string_view nickname) {
        return Record{{"user_profile", world.findPlayer(nickname)->profile}};
    };
    world.sets.set(kSampleId, payload("sample set"));
    world.avatars.set(kSampleId, payload("sample avatar"));
    world.levels.set(kSampleId,
                     Record{{"level", payload("sample level")},
                            {"image_url", world.origin + picturePath("avatar", 0, 160, 160)},
                            {"level_url", world.origin + "/?level=1"},
                            {"level_name", "Sample Level"}});
    world.challenges.set(kSampleId,
                         Record{{"challenge_id", kSampleId},
                                {"challenge_players", List{seat(kCyrillicPlayer), seat(kPlayer)}},
                                {"id", world.boards.front().id},
                                {"name", world.boards.front().name},
                                {"score_data", payload("sample score data")}});
}

}  // namespace

// The secret is drawn anew for each World, so keys handed out before a restart no longer match.
World::World(std::string portalOrigin) : origin(std::move(portalOrigin)), secret(randomDigits()) {
    const Value samples = parseJson(readData("samples.json", origin)).value();
    facts = samples["facts"];
    for (const Value& sample : samples["players"].list()) {
        addPlayer(*this, sample);
    }
    for (const Value& sample : samples["boards"].list()) {
        addBoard(*this, sample);
    }
    for (const Value& sample : samples["medals"].list()) {
        addMedal(*this, sample);
    }
    addSharedContent(*this);
}

// Linear search; null when there is no such player. The pointer leads into the vector and is what
// scores and sessions keep.
Player* World::findPlayer(std::string_view nickname) {
    const auto found = std::ranges::find(players, nickname, &Player::nickname);
    return found != players.end() ? &*found : nullptr;
}

Player* World::playerOfSession(const std::string& session) const {
    // Looks without adding: operator[] would leave a null entry for each unknown session, and is
    // not available in a const method.
    return sessions.contains(session) ? sessions.at(session) : nullptr;
}

std::string World::openSession(Player& player) {
    // Returns the key of the new entry. Sessions that the player already has are left alone, so
    // several can be open at once.
    return sessions.emplace(randomDigits(), &player).first->first;
}

Board* World::findBoard(std::string_view id) {
    const auto found = std::ranges::find(boards, id, &Board::id);
    return found != boards.end() ? &*found : nullptr;
}

// The same identifier gives the same key for as long as this World lives, so a key can be worked
// out again and need not be stored.
std::string World::secureKey(std::string_view id) const {
    return md5Hex(asBytes(secret + std::string(id)));
}

std::string World::packedKey(const std::string& id, std::string_view suffix) const {
    // The suffix goes into the field's name only, not into the key: "ab" with "leaderboard" gives
    // the field "ableaderboard" holding the key of "ab".
    return packObject(Record{{id + std::string(suffix), secureKey(id)}});
}

std::string World::addPicture(const Bytes& file) {
    // Named by its content, so sending the same picture twice gives one document and one address.
    const std::string path = "/uploads/" + md5Hex(file) + ".png";
    documents[path] = asText(file);
    return origin + path;
}

std::string readData(std::string_view name, std::string_view origin) {
    const auto path = Folders().application.parent_path() / "dev-portal" / name;
    const auto content = readFile(path);
    if (!content) {
        throw FatalError("cannot read " + path.string());
    }
    // Replaced in the raw text before any parsing, so the origin must need no escaping in the
    // format of the file.
    return replaceAll(asText(*content), "{origin}", origin);
}

std::string randomDigits() {
    return toHex(secureRandomBytes(kRandomBytes));
}

}  // namespace dev_portal
