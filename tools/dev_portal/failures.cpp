/*
 * Chooses which requests fail and builds the bad answers. A failure planned for a target comes
 * first; once its count is spent, or without one, that target's own random sequence decides. Calls
 * and documents go through the same `next`, told apart only by target.
 */
#include "dev_portal/failures.h"

#include <array>

#include "dev_portal/replies.h"

namespace dev_portal {

using namespace platform;

namespace {

constexpr int kServerError = 500;
constexpr int kNotFound = 404;

Failure randomFailure(Random& dice) {
    // The whole list is built before one entry is picked, so each failure takes two draws, even
    // when the first entry's code goes unused. Codes run from 1 to `kNoSuchChallenge`.
    const std::array choices{Failure::errorCode(1 + dice.below(kNoSuchChallenge)),
                             Failure::errorCode(kSessionError),
                             Failure::reply(nullptr),
                             Failure::reply(success(nullptr)),
                             Failure::wrongShape(),
                             Failure::fault(),
                             Failure::garbage(),
                             Failure::silence(),
                             Failure::httpError(kNotFound),
                             Failure::httpError(kServerError)};
    return choices[dice.below(choices.size())];
}

}  // namespace

Failure Failure::errorCode(int code, List fields) {
    return reply(refusal(code, std::move(fields)));
}

Failure Failure::wrongShape() {
    const List oddRows{nullptr, "row", Record{{"id", List()}, {"rating", -1}, {"name", 5}}};
    return reply(success(Record{{"user_session_id", Record()},
                                {"user_profile", "nobody"},
                                {"game_name", List{1, 2}},
                                {"leader_board", Record{{"structure", 7}, {"score", oddRows}}},
                                {"leader_board_secure_name", "not packed"},
                                {"achivments", oddRows},
                                {"achivments_sort", false},
                                {"challenge_players", oddRows},
                                {"level", 3},
                                {"url", Record()}}));
}

void Failures::add(std::string_view target, Failure failure, int times) {
    planned_.insert_or_assign(std::string(target), Planned{std::move(failure), times});
}

void Failures::addRandom(std::uint64_t seed, double share) {
    seed_ = seed;
    // Makes targets already seen start again from the new seed; requests made earlier do not shift
    // the sequence.
    dice_.clear();
    share_ = share;
}

std::optional<Failure> Failures::next(std::string_view target) {
    const auto found = planned_.find(target);
    // With `times` 2, two requests fail and the third falls through to the dice. The spent plan
    // stays at 0 until `add` replaces it.
    if (found != planned_.end() && found->second.times > 0) {
        --found->second.times;
        return found->second.failure;
    }
    // Gives each target a different sequence from one seed. `std::hash` differs between standard
    // libraries, and so may the failures.
    const std::uint64_t seed = seed_ ^ std::hash<std::string_view>()(target);
    Random& dice = dice_.try_emplace(std::string(target), seed).first->second;
    return dice.next() < share_ ? std::optional(randomFailure(dice)) : std::nullopt;
}

}  // namespace dev_portal
