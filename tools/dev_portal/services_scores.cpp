/*
 * Serves the leader boards: describes one, takes new scores and lists the scores by filter.
 * Everything rests on Board::scores, which holds the latest first; submitScore keeps it so through
 * keepIfBest, and filtered relies on it for recent scores and for ties. Scores point at players in
 * World::players, and comparing those addresses is how a player's own score is found.
 */
#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "dev_portal/replies.h"
#include "dev_portal/services.h"

namespace dev_portal {

using namespace platform;

namespace {

constexpr int kDaysOfWeek = 7;
constexpr int kDaysOfMonth = 30;

// A guest has neither a self nor friends, so "filter_my_friends" gives a guest an empty list and
// not an error.
bool isSelfOrFriend(const Player* viewer, const Player& other) {
    return viewer && (viewer == &other || viewer->friends.contains(other.nickname));
}

/// The board's scores in the order shown; nothing for an unknown filter.
std::optional<std::vector<Score>> filtered(const Board& board, std::string_view filter,
                                           const Player* viewer) {
    // A copy, as the filters erase and sort while the board must keep its own order.
    std::vector<Score> scores = board.scores;
    // The board is already in this order, so it returns before the sort by points.
    if (filter == "filter_recent") {
        return scores;
    }
    if (filter == "filter_weekly" || filter == "filter_monthly") {
        const int days = filter == "filter_weekly" ? kDaysOfWeek : kDaysOfMonth;
        // The limit is included: in the weekly list a score from 7 days ago stays and one from 8
        // days ago goes.
        std::erase_if(scores, [&](const Score& score) { return score.daysAgo > days; });
    } else if (filter == "filter_my_friends") {
        std::erase_if(scores,
                      [&](const Score& score) { return !isSelfOrFriend(viewer, *score.player); });
    } else if (filter != "filter_top") {
        return std::nullopt;
    }
    // Has to be stable: of two equal scores the later one then ranks higher, as it comes first on
    // the board.
    std::ranges::stable_sort(scores, std::greater(), &Score::points);
    return scores;
}

// The user's identifier is the player's position in World::players plus one, so the first player
// gets 1. It is found by subtracting addresses, so score.player must point into that very vector.
Record rowOf(const World& world, const Score& score, int rating) {
    return {{"rating", rating},
            {"user_nickname", score.player->nickname},
            {"score", score.points},
            {"country", score.player->country},
            {"time", score.daysAgo == 0 ? "today" : std::to_string(score.daysAgo) + " days ago"},
            {"user_id", score.player - world.players.data() + 1},
            {"user_avatar_40x40", score.player->profile["avatar"]["40x40"]}};
}

// The shown board is recognised by its address, so `shown` must be the element of world.boards and
// not a copy.
List boardTabs(const World& world, const Board& shown) {
    List tabs;
    for (const Board& board : world.boards) {
        tabs.emplace_back(
            Record{{"id", board.id}, {"name", board.name}, {"default", &board == &shown ? 1 : 0}});
    }
    return tabs;
}

void keepIfBest(Board& board, const Player& player, double points) {
    const auto earlier = std::ranges::find(board.scores, &player, &Score::player);
    // An equal score does not count as better. With a best of 300, another 300 changes nothing,
    // while 350 replaces it and goes to the front with 0 days, which keeps the latest first.
    if (earlier == board.scores.end() || earlier->points < points) {
        std::erase_if(board.scores, [&](const Score& score) { return score.player == &player; });
        board.scores.insert(board.scores.begin(), {&player, points, 0});
    }
}

/// The other player of the challenge wins unless the score beats their best.
Value winnerOf(const Value& challenge, const Board& board, const Player& player, double points) {
    // A seat holds a copy of the profile and no pointer, so players are matched by comparing
    // profiles. A draw goes to the other player: against their 200, a score of 200 loses and 201
    // wins. If the other has no score on this board, the submitter wins.
    for (const Value& seat : challenge["challenge_players"].list()) {
        for (const Score& score : board.scores) {
            if (score.player != &player && score.player->profile == seat["user_profile"] &&
                score.points >= points) {
                return score.player->nickname;
            }
        }
    }
    return player.nickname;
}

}  // namespace

Value getLeaderBoardInfo(const Request& request) {
    const Board* board = request.world.findBoard(request["board"].text());
    if (!board) {
        return refusal(kNoSuchBoard);
    }
    return success(
        Record{{"game_name", request.world.facts["title"]},
               {"leader_board_name", board->name},
               {"leader_board_secure_name", request.world.packedKey(board->id, "leaderboard")},
               {"leader_board_score_type", "leader_board_score_type_number"}});
}

Value submitScore(const Request& request) {
    Board* board = request.world.findBoard(request["board"].text());
    const double points = request["score"].toNumber();
    const Value& challenge = request.world.challenges[request["challenge"].text()];
    if (!board) {
        return refusal(kNoSuchBoard);
    }
    // Besides being no score, a NaN compares false with everything and would break the sort in
    // filtered.
    if (!std::isfinite(points)) {
        return refusal(kGameFieldsError, List{"score"});
    }
    // Leaving the challenge out is fine; naming one that does not exist is not.
    if (!request["challenge"].isNone() && challenge.isAbsent()) {
        return refusal(kNoSuchChallenge);
    }
    Value winner = nullptr;
    // A temporary score passes the same checks but is neither judged nor kept, so the winner stays
    // null.
    if (!request["game_info"]["temporary_score"].toFlag()) {
        if (!challenge.isAbsent()) {
            winner = winnerOf(challenge, *board, *request.player, points);
        }
        keepIfBest(*board, *request.player, points);
    }
    return success(Record{{"challenge_winner", winner}});
}

Value getScore(const Request& request) {
    World& world = request.world;
    const std::string& id = request["board"].text();
    // An empty identifier means the first board, so there must be at least one.
    const Board* board = id.empty() ? &world.boards.front() : world.findBoard(id);
    const std::string filter = request["filter"].toTextOr("filter_top");
    // Empty for an unknown board and for an unknown filter alike; the refusal below looks at
    // `board` to tell which.
    const auto scores = board ? filtered(*board, filter, request.player) : std::nullopt;
    if (!scores) {
        return refusal(board ? kFilterError : kNoSuchBoard);
    }
    List rows;
    Value ownRow = nullptr;
    for (int rating = 1; const Score& score : *scores) {
        // Does not end the loop at `amount`, since the player's own row may come later: with an
        // amount of 10 and a player ranked 14th, ten rows are sent and "my_score" has rating 14.
        // It stays null for a player who is not in the filtered list.
        if (rating <= request["amount"].toInt()) {
            rows.emplace_back(rowOf(world, score, rating));
        }
        if (score.player == request.player) {
            ownRow = rowOf(world, score, rating);
        }
        ++rating;
    }
    return success(Record{{"game_name", world.facts["title"]},
                          {"server_time", std::time(nullptr)},
                          {"leader_board", Record{{"leader_board_sort", filter},
                                                  {"structure", boardTabs(world, *board)},
                                                  {"score", rows},
                                                  {"my_score", ownRow}}}});
}

}  // namespace dev_portal
