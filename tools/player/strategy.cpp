#include "player/strategy.h"

#include <algorithm>
#include <optional>

#include "platform/core/random.h"
#include "player/appraisal.h"

namespace player {
namespace {

/// How many lines of play are followed from one unit of the queue to the next.
constexpr std::size_t kLinesKept = 6;
/// What earlier boards of a line still count for: of two ways to one board the safer is better.
constexpr double kHindsight = 0.02;

/// In points of the appraisal: the money that buys one, and the savings at which that doubles.
constexpr double kMoneyPerPoint = 150;
constexpr double kWealth = 10'000;

/// A way to play the first units of the queue.
struct Line {
    Tiles firstTile = 0;
    Board board;
    double worth = 0;
};

void addContinuations(const Line& line, Piece piece, std::vector<Line>& lines) {
    if (line.board.won() || line.board.free() == 0) {
        lines.push_back(
            {line.firstTile, line.board, line.worth * kHindsight + appraise(line.board)});
        return;
    }
    for (Tiles free = line.board.free(); free != 0;) {
        const Tiles tile = takeTile(free);
        Board board = line.board;
        board.play(piece, tile);
        lines.push_back({line.firstTile != 0 ? line.firstTile : tile, board,
                         line.worth * kHindsight + appraise(board)});
    }
}

/// Best first. Of equal ones the earliest, so that every standard library plays the same game.
std::vector<Line> bestOf(std::vector<Line> lines) {
    std::vector<Line> best;
    while (!lines.empty() && best.size() < kLinesKept) {
        const auto line = std::ranges::max_element(lines, {}, &Line::worth);
        best.push_back(*line);
        lines.erase(line);
    }
    return best;
}

Line plan(const Board& board, const std::vector<Piece>& queue) {
    std::vector<Line> lines{{.board = board}};
    for (const Piece piece : queue) {
        std::vector<Line> longer;
        for (const Line& line : lines) {
            addContinuations(line, piece, longer);
        }
        lines = bestOf(std::move(longer));
    }
    return lines.front();
}

/// The best tile for a piece that does not come from the queue; none when it fits nowhere.
std::optional<Line> bestUse(const Board& before, Piece piece) {
    std::optional<Line> best;
    for (Tiles tiles = kAllTiles; tiles != 0;) {
        const Tiles tile = takeTile(tiles);
        Board board = before;
        if (board.play(piece, tile)) {
            const double worth = appraise(board);
            if (!best || worth > best->worth) {
                best = {tile, board, worth};
            }
        }
    }
    return best;
}

/// A charge that is owned costs the same: it would have to be bought again.
double costOf(const Offer& offer, int money) {
    return offer.price / (kMoneyPerPoint * (1 + money / kWealth));
}

}  // namespace

Move playFrugally(const Position& position) {
    return {position.queue.front(), plan(position.board, position.queue).firstTile};
}

Move playCarefully(const Position& position) {
    const Line unaided = plan(position.board, position.queue);
    Move move{position.queue.front(), unaided.firstTile};
    double bestWorth = appraise(unaided.board);
    for (const Offer& offer : position.offers) {
        if (offer.owned == 0 && offer.price > position.money) {
            continue;
        }
        if (const auto use = bestUse(position.board, offer.piece)) {
            const double worth =
                appraise(plan(use->board, position.queue).board) - costOf(offer, position.money);
            if (worth > bestWorth) {
                move = {offer.piece, use->firstTile, offer.owned == 0};
                bestWorth = worth;
            }
        }
    }
    return move;
}

Strategy playingAtRandom(std::uint64_t seed) {
    return [dice = platform::Random(~seed)](const Position& position) mutable {
        Tiles free = position.board.free();
        for (int skipped = dice.below(countOf(free)); skipped > 0; --skipped) {
            takeTile(free);
        }
        return Move{position.queue.front(), takeTile(free)};
    };
}

}  // namespace player
