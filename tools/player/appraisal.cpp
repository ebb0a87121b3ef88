#include "player/appraisal.h"

#include <algorithm>

#include "game/controller/merge_search.h"

namespace player {
namespace {

constexpr double kWon = 1000;
constexpr double kLost = -1000;
constexpr double kWholeGoal = 30;
constexpr int kPair = game::kSmallestGroup - 1;
constexpr int kEnoughSpace = 3;

// The weights below were fitted over many thousand games.

/// Shared among the free tiles, so that the last ones are the dearest.
constexpr double kCrowding = 140;
constexpr double kWanderer = 0.2;
constexpr double kTileToWanderTo = 0.17;

/// What a tile beside one equal piece is worth, where one that would complete a group is worth 1.
constexpr double kHalfGroup = 0.45;
/// For a merge whose result lands where the next grade is wanted.
constexpr double kChain = 2.7;
/// For each piece up to a pair, and against each that has no part in the best merge of its grade.
constexpr double kOwned = 0.23;
constexpr double kStray = 0.4;
constexpr double kProspects = 0.78;

/// These count once for each grade above the first.
constexpr double kSideBySide = 0.72;
constexpr double kNearHigherGrade = 0.28;
constexpr double kBreathingSpace = 0.18;
constexpr double kOverdue = 0.84;

/// Of a piece's share in the goal, the part that comes only when it is merged.
constexpr double kMergeGain = 0.06;

Piece firstGradeOf(Piece piece) {
    return isAngry(piece) ? Piece::Angry1 : Piece::Good1;
}

double room(const Board& board) {
    const Tiles free = board.free();
    const Tiles wanderers = board.tilesOf(Piece::Dynamic);
    return countOf(free) - kCrowding / countOf(free) - kWanderer * countOf(wanderers) -
           kTileToWanderTo * countOf(free & around(wanderers));
}

double readiness(int matches) {
    return matches >= kPair ? 1 : matches * kHalfGroup;
}

/// How near the best tile for one more such piece is to a merge, and to the merge after that.
double prospect(const Board& board, Piece piece) {
    const Tiles open = board.free() | board.tilesOf(Piece::Dynamic);
    double best = 0;
    int gathered = 0;
    for (Tiles sites = around(board.tilesOf(piece)) & open; sites != 0;) {
        const Tiles site = takeTile(sites);
        const int matches = countOf(board.matchesAt(piece, site));
        const int nextMatches = countOf(board.matchesAt(nextGrade(piece), site));
        const double worth = readiness(matches) * (1 + kChain * readiness(nextMatches));
        if (worth > best) {
            best = worth;
            gathered = matches;
        }
    }
    const int count = countOf(board.tilesOf(piece));
    return kProspects * (best + kOwned * std::min(count, kPair) - kStray * (count - gathered));
}

/// Whether such pieces stand where they can meet one day, whatever is in the way now.
double huddle(const Board& board, Piece piece) {
    const Tiles equal = board.tilesOf(piece);
    const Tiles besideHigher = around(board.tilesOf(nextGrade(piece)));
    const int nearHigher = countOf(equal & (besideHigher | around(besideHigher)));
    const int space = countOf(around(equal) & board.free());
    const int gradesAboveFirst = static_cast<int>(piece) - static_cast<int>(firstGradeOf(piece));
    return gradesAboveFirst * (kSideBySide * countOf(equal & around(equal)) +
                               kNearHigherGrade * std::min(nearHigher, kPair) +
                               kBreathingSpace * std::min(space, kEnoughSpace) -
                               kOverdue * std::max(countOf(equal) - kPair, 0));
}

double order(const Board& board) {
    const Goal& goal = board.goal();
    double sum = 0;
    for (int index = 0; index < kStaticPieces; ++index) {
        const auto piece = static_cast<Piece>(index);
        const bool toBeKept = isTopGrade(piece) || (goal.count > 0 && piece == goal.piece);
        if (!toBeKept && board.tilesOf(piece) != 0) {
            sum += prospect(board, piece) + huddle(board, piece);
        }
    }
    return sum;
}

double progress(const Board& board) {
    const Goal& goal = board.goal();
    if (goal.count == 0) {
        return 0;
    }
    double bred = 0;
    for (Piece piece = firstGradeOf(goal.piece); piece <= goal.piece; piece = nextGrade(piece)) {
        bred = bred * (1 - kMergeGain) / game::kSmallestGroup + countOf(board.tilesOf(piece));
    }
    return kWholeGoal * bred / goal.count;
}

}  // namespace

double appraise(const Board& board) {
    if (board.won()) {
        return kWon;
    }
    return board.free() == 0 ? kLost : room(board) + order(board) + progress(board);
}

}  // namespace player
