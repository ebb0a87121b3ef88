/*
 * Builds one random pilot command line: a command from a fixed table, followed by its arguments as
 * a JSON array. Each choice comes from the caller's dice, so adding, removing or reordering draws
 * changes what a given seed replays.
 */
#include "scenarios/monkey/portal_calls.h"

#include <fmt/format.h>

#include "platform/codec/json.h"
#include "scenarios/portal_scenario.h"

using namespace platform;

namespace support {
namespace {

struct Call {
    std::string_view command;
    List arguments;
};

// The value is drawn without regard to the argument it replaces, so it can still fit, as 0 does in
// place of a score.
Value anyOddValue(Dice& dice) {
    return dice.pick<Value>({nullptr, true, 0, -1, 0.5, 1e300, "", "x", "../%00?&#",
                             List{1, List()}, Record{{"a", nullptr}}});
}

}  // namespace

std::string anyPortalCall(Dice& dice, std::string_view picture) {
    const std::string board = dice.pick({"Arcade Mode", "Relax Mode"});
    const std::string boardId = PortalScenario::boardId(board);
    const std::string medal = dice.pick({"Pupil", "Biologist", "Virusologist", "Endless Life"});
    const int score = dice.below(200'000);
    const Record data{{"cells", List{1, 2, 3}}};
    const Record clip{{"clip", picture}};

    // The whole table is built before the pick, so the dice calls inside it are made whichever
    // entry wins.
    Call call = dice.pick<Call>({
        {"api pause"},
        {"api sendScore", {boardId, board, score}},
        {"api sendScore", {boardId, board, score, data}},
        {"api sendTemporaryScore", {boardId, board, score}},
        {"api viewScore", {boardId}},
        {"api viewMedals"},
        {"api unlockMedal", {PortalScenario::medalId(medal), medal, 0}},
        {"api sendSet", {data}},
        {"api sendLevel", {data, Record{{"bitmap", picture}}}},
        {"api sendAvatar", {data, clip}},
        {"api sendImageGallery", {clip, 120, 90}},
        {"api rateLevel"},
        {"api printImage", {clip, 120, 90}},
        {"api saveImage", {clip, 120, 90, 2}},
        {"api navigateTo",
         {dice.pick({"portal", "profile-friends", "game-score", "share-twitter"})}},
        {"api language", {dice.pick({"ENG", "RUS", "DEU"})}},
        {"api music", {dice.oneIn(2)}},
        {"api sound", {dice.oneIn(2)}},
        {"page-call changeSessionID", {dice.pick({"-1", "stale"})}},
        {"page-call updateUserProfile"},
    });
    // At most one argument is spoilt and the others stay as listed. The check for an empty list
    // comes first, as there would be no position to draw.
    if (!call.arguments.empty() && dice.oneIn(6)) {
        const int position = dice.below(static_cast<int>(call.arguments.size()));
        call.arguments[position] = anyOddValue(dice);
    }
    // A call without arguments still carries an empty array, as in "api pause []".
    return fmt::format("{} {}", call.command, toJson(call.arguments));
}

}  // namespace support
