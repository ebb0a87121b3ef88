/*
 * Keeps what players share and hands it out again. The sending methods put an item on one of the
 * shelves of request.world under an identifier, and answer with that identifier or an address; the
 * getting methods look it up through fromShelf and differ only in shelf and error code. Rating a
 * level and writing to a friend check their input and store nothing.
 */
#include "dev_portal/replies.h"
#include "dev_portal/services.h"
#include "platform/codec/picture.h"
#include "platform/core/strings.h"

namespace dev_portal {

using namespace platform;

namespace {

// One more than the number of items, so a shelf of one gives "2". This stays unique only as long
// as nothing is taken off a shelf.
std::string nextId(const Record& shelf) {
    return std::to_string(shelf.size() + 1);
}

Value fromShelf(const Record& shelf, const Value& id, int errorWhenMissing) {
    const Value& item = shelf[id.toText()];
    return item.isAbsent() ? refusal(errorWhenMissing) : success(item);
}

// Decodes the whole picture and drops the result, so bytes that merely look like a picture do not
// pass.
bool hasPicture(const Request& request) {
    return decodePicture(request["picture"].bytes()) != nullptr;
}

}  // namespace

Value sendSet(const Request& request) {
    const std::string id = nextId(request.world.sets);
    request.world.sets.set(id, request["set"]);
    return success(Record{{"url", request.world.origin + "/?set=" + id}});
}

Value sendGallery(const Request& request) {
    if (!hasPicture(request)) {
        return refusal(kGameFieldsError, List{"picture"});
    }
    return success(Record{{"url", request.world.addPicture(request["picture"].bytes())}});
}

Value sendLevel(const Request& request) {
    World& world = request.world;
    const std::string& name = request["fields"]["level_name"].text();
    if (trim(name).empty()) {
        return refusal(kGameFieldsError, List{"level_name"});
    }
    // Has to be taken before the level is stored, as the shelf's size decides it; the address
    // below uses the same one.
    const std::string id = nextId(world.levels);
    const std::string url = world.origin + "/?level=" + id;
    // The picture is optional here, unlike in sendGallery: if it does not decode, the level is
    // stored with an empty address.
    const std::string image =
        hasPicture(request) ? world.addPicture(request["picture"].bytes()) : "";
    world.levels.set(id, Record{{"level", request["level"]},
                                {"image_url", image},
                                {"level_url", url},
                                {"level_name", name}});
    return success(Record{{"level_url", url}});
}

Value sendAvatar(const Request& request) {
    Record& avatars = request.world.avatars;
    const std::string given = request["id"].toText();
    // A known identifier is overwritten in place. An unknown one is not adopted: with a single
    // avatar "1" on the shelf, a request for "9" is stored as "2".
    const std::string id = avatars.contains(given) ? given : nextId(avatars);
    avatars.set(id, request["avatar"]);
    return success(Record{{"avatar_id", id}});
}

Value rateLevel(const Request& request) {
    // The rating itself is not kept; the reply tells only whether the level exists.
    return request.world.levels.contains(request["id"].toText()) ? success(nullptr)
                                                                 : refusal(kNoSuchLevel);
}

Value sendUrlToFriend(const Request& request) {
    const Value& fields = request["fields"];
    List refused;
    if (trim(fields["user_name"].text()).empty()) {
        refused.emplace_back("user_name");
    }
    // An "@" anywhere in the text is enough. The loop goes on after a refusal, so one reply can
    // name all the fields at fault.
    for (const std::string_view name : {"user_email", "friend_emails"}) {
        if (!contains(fields[name].text(), "@")) {
            refused.emplace_back(name);
        }
    }
    return refused.empty() ? success(nullptr) : refusal(kGameFieldsError, refused);
}

Value getSet(const Request& request) {
    return fromShelf(request.world.sets, request["id"], kNoSuchSet);
}

Value getLevel(const Request& request) {
    return fromShelf(request.world.levels, request["id"], kNoSuchLevel);
}

Value getAvatar(const Request& request) {
    return fromShelf(request.world.avatars, request["id"], kNoSuchAvatar);
}

Value getChallenge(const Request& request) {
    return fromShelf(request.world.challenges, request["id"], kNoSuchChallenge);
}

}  // namespace dev_portal
