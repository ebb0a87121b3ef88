/*
 * Checks and dispatches remote calls by one table, which gives each method's arguments, what its
 * signature covers and who may call it. `receive` splits the name, names the arguments by position
 * and recomputes the signature, but only notes whether it matched. `carryOut` then refuses or runs
 * the call, so it must be given what `receive` returned. Between the two, the caller can record
 * the call or make it fail without changing the world.
 */
#include "dev_portal/methods.h"

#include <algorithm>

#include "dev_portal/replies.h"
#include "dev_portal/services.h"
#include "platform/codec/digest.h"
#include "platform/codec/json.h"
#include "platform/core/strings.h"

namespace dev_portal {

using namespace platform;

namespace {

constexpr std::string_view kUser = "App_Models_Amf_User";
constexpr std::string_view kGame = "App_Models_Amf_Game";

enum Caller { Anyone, SignedIn };

struct Method {
    std::string_view service;
    std::string_view name;
    /// The names of the arguments before the signature.
    std::string_view sent;
    /// What is signed before the signing text; see `signedPart`.
    std::string_view signs;
    std::size_t signingTextLength;
    // `SignedIn` methods are refused without a player's session; `Anyone` methods run without one,
    // and their function may get a null player.
    Caller caller;
    Value (*carryOut)(const Request&);
};

// clang-format off
constexpr Method kMethods[] = {
    {kUser, "getUserProfileBySession", "site session game_info",
     "site session", 35, SignedIn, getUserProfileBySession},
    {kUser, "getUserProfileByLogin", "site game_info fields",
     "site nickname password", 33, Anyone, getUserProfileByLogin},
    {kUser, "getUserProfileByHash", "site hash game_info",
     "site hash", 32, Anyone, getUserProfileByHash},
    {kUser, "userLogout", "site game_info session",
     "site session", 22, Anyone, userLogout},
    {kGame, "sendSet", "site session game_info set",
     "site session", 19, Anyone, sendSet},
    {kGame, "sendGallery", "site session game_info picture",
     "site session", 23, SignedIn, sendGallery},
    {kGame, "sendLevel", "site session game_info level picture fields",
     "site level session", 21, SignedIn, sendLevel},
    {kGame, "rateLevel", "site session game_info id rating",
     "site rating session", 21, SignedIn, rateLevel},
    {kGame, "sendUrlToFriend", "site session game_info url fields",
     "site session url", 28, Anyone, sendUrlToFriend},
    {kGame, "getChallenge", "site session game_info id",
     "site session id", 18, Anyone, getChallenge},
    {kGame, "getSet", "site session game_info id",
     "site session id", 18, Anyone, getSet},
    {kGame, "getLevel", "site session game_info id",
     "site session id", 20, Anyone, getLevel},
    {kGame, "getAvatar", "site session game_info id",
     "site session id", 21, Anyone, getAvatar},
    {kGame, "getScore", "site session game_info board filter amount",
     "site session", 20, Anyone, getScore},
    {kGame, "getLeaderBoardInfo", "site session game_info board",
     "site session board", 30, Anyone, getLeaderBoardInfo},
    {kGame, "submitScore", "site session game_info board score score_data challenge",
     "site session board board_key score", 23, SignedIn, submitScore},
    {kGame, "takeAchivments", "site session game_info medals",
     "site session medal_keys", 26, SignedIn, takeAchivments},
    {kGame, "getAchivments", "site session game_info filter",
     "site session filter", 25, Anyone, getAchivments},
    {kGame, "sendAvatar", "site session game_info id avatar picture",
     "site session id avatar picture_length", 22, SignedIn, sendAvatar},
};
// clang-format on

const Method* findMethod(const Call& call) {
    // Names are unique in the table, so the first match is the only one; a known name under the
    // other service counts as unknown.
    const auto* found = std::ranges::find(kMethods, call.method, &Method::name);
    return found != std::end(kMethods) && found->service == call.service ? found : nullptr;
}

Record nameArguments(const std::vector<std::string>& names, const List& arguments) {
    Record named;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        const Value& value = argument(arguments, index);
        // These arguments arrive as JSON text and are parsed here; text that does not parse
        // becomes an absent value. The signature at the end of the list gets no name.
        const bool isJson = name == "game_info" || name == "fields" || name == "medals";
        named.set(name, isJson ? parseJson(value.text()).value_or(Value()) : value);
    }
    return named;
}

/// An argument's text form, or one of the things that are signed without being an argument.
std::string signedPart(const World& world, const Record& named, std::string_view name) {
    // Log-in sends these two inside `fields`, yet signs them one by one.
    if (name == "nickname" || name == "password") {
        return named["fields"][name].toText();
    }
    if (name == "board_key") {
        return world.secureKey(named["board"].text());
    }
    if (name == "picture_length") {
        return std::to_string(named["picture"].bytes().size());
    }
    if (name == "medal_keys") {
        // Each medal adds its identifier and then that identifier's key, with no separator: medals
        // "3" and "8" give "3", key of "3", "8", key of "8". Their order therefore matters.
        std::string pairs;
        for (const Value& medal : named["medals"].list()) {
            pairs += medal["id"].toText() + world.secureKey(medal["id"].text());
        }
        return pairs;
    }
    return named[name].toText();
}

/// The method whose signing text signs this one: a challenge is fetched as a set is.
std::string_view signedAs(const Method& method) {
    return method.name == "getChallenge" ? "getSet" : method.name;
}

}  // namespace

Methods::Methods() {
    for (const Method& method : kMethods) {
        const std::string digits = randomDigits() + randomDigits();
        // `getChallenge` gets no entry, since `receive` looks up the one of `getSet`. The table
        // must give both the same length, as it does with 18.
        if (signedAs(method) == method.name) {
            signingTexts_.set(method.name, digits.substr(0, method.signingTextLength));
        }
    }
}

Call Methods::receive(const World& world, std::string_view remoteName, List arguments) const {
    // "App_Models_Amf_User.userLogout" splits at its last dot. Without a dot, `dot + 1` wraps to 0
    // and both parts become the whole name, which matches no entry.
    const std::size_t dot = remoteName.rfind('.');
    Call call{.service = std::string(remoteName.substr(0, dot)),
              .method = std::string(remoteName.substr(dot + 1)),
              .arguments = std::move(arguments)};
    if (const Method* method = findMethod(call)) {
        const auto names = split(method->sent, ' ');
        call.named = nameArguments(names, call.arguments);
        std::string text;
        // The parts are joined in the table's order without separators, and the signing text comes
        // last. For `userLogout` that is site, session and then its 22 digits, although
        // `game_info` is sent between the two.
        for (const std::string& name : split(method->signs, ' ')) {
            text += signedPart(world, call.named, name);
        }
        text += signingTexts_[signedAs(*method)].text();
        // The count must be exact: `userLogout` has three named arguments, so four with the
        // signature. Testing it first also keeps `back` from running on an empty list.
        call.signatureValid = call.arguments.size() == names.size() + 1 &&
                              call.arguments.back().text() == md5HexOfText(text);
    }
    return call;
}

Value Methods::carryOut(World& world, const Call& call) {
    const Method* method = findMethod(call);
    // An absent value, unlike a refusal, makes the server answer with a fault.
    if (!method) {
        return {};
    }
    // The checks run from signature to site, game and session, and the first that fails names the
    // error. A call with a bad signature and an expired session is thus refused with `kHashError`.
    if (!call.signatureValid) {
        return refusal(kHashError);
    }
    if (std::ranges::count(world.facts["sites"].list(), call.named["site"]) == 0) {
        return refusal(kNoSuchSite);
    }
    if (call.named["game_info"]["game_name"] != world.facts["game"]) {
        return refusal(kNoSuchGame);
    }
    // Looked up for `Anyone` methods too, so that they can know the player when there is one.
    Player* player = world.playerOfSession(call.named["session"].text());
    if (method->caller == SignedIn && !player) {
        return refusal(kSessionError);
    }
    return method->carryOut({world, call.named, player});
}

}  // namespace dev_portal
