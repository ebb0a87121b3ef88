/*
 * Tries out moves on sets of tiles, one bit set for each kind of piece and one for the free tiles.
 * A move enters through play(), which refuses it or carries it through merging, the turning of
 * trapped units, poisoning or copying. clear() and put() keep the free tiles in step with the
 * pieces, so changes should go through them.
 */
#include "player/board.h"

#include <algorithm>

#include "game/controller/merge_search.h"
#include "game/controller/units_manager.h"
#include "game/data/game_units_repository.h"

namespace player {
namespace {

using Ids = game::GameUnitsRepository;

// Indexed by Piece, so the order must match the enumeration exactly.
constexpr std::array kUnitIds = {
    Ids::UNITSTATIC_GOOD_1,  Ids::UNITSTATIC_GOOD_2,  Ids::UNITSTATIC_GOOD_3,
    Ids::UNITSTATIC_GOOD_4,  Ids::UNITSTATIC_GOOD_5,  Ids::UNITSTATIC_GOOD_6,
    Ids::UNITSTATIC_GOOD_7,  Ids::UNITSTATIC_ANGRY_1, Ids::UNITSTATIC_ANGRY_2,
    Ids::UNITSTATIC_ANGRY_3, Ids::UNITSTATIC_ANGRY_4, Ids::UNITSTATIC_ANGRY_5,
    Ids::UNITDYNAMIC,        Ids::UNITBONUS_POISON,   Ids::UNITBONUS_TABLET,
};

}  // namespace

std::string_view unitId(Piece piece) {
    return kUnitIds.at(static_cast<std::size_t>(piece));
}

// Expects an identifier from the table. Any other gives 15, one past Tablet, which is no piece.
Piece pieceOf(std::string_view unitId) {
    return static_cast<Piece>(std::ranges::find(kUnitIds, unitId) - kUnitIds.begin());
}

// Looks two steps far and leaves out the tile itself. With equal pieces in columns 1, 2 and 3 of a
// row, column 0 gathers those in 1 and 2 but not the one in 3.
Tiles Board::matchesAt(Piece piece, Tiles tile) const {
    const Tiles equal = tilesOf(piece) & ~tile;
    const Tiles touching = around(tile) & equal;
    return touching | (around(touching) & equal);
}

// Removes no piece that is already there, so an occupied tile must be cleared first. Bonuses have
// no entry in tiles_ and must not be passed.
void Board::put(Piece piece, Tiles tile) {
    tiles_[static_cast<int>(piece)] |= tile;
    free_ &= ~tile;
}

bool Board::play(Piece piece, Tiles tile) {
    const bool isFree = (tile & free_) != 0;
    // Poison needs an occupied tile and everything else a free one; the two flags are equal in
    // just the cases that break this.
    if (isFree == (piece == Piece::Poison)) {
        return false;
    }
    if (piece == Piece::Tablet) {
        return copyNeighbour(tile);
    }
    if (piece == Piece::Poison) {
        poison(tile);
    } else {
        putAndMerge(piece, tile);
        // Comes after the merge, because the tiles that a merge frees can release a trapped unit.
        turnTrappedAngry();
    }
    return true;
}

void Board::clear(Tiles tiles) {
    for (Tiles& ofOnePiece : tiles_) {
        ofOnePiece &= ~tiles;
    }
    free_ |= tiles;
}

void Board::putAndMerge(Piece piece, Tiles tile) {
    put(piece, tile);
    if (piece == Piece::Dynamic) {
        return;
    }
    if (goal_.count > 0) {
        // Counted before the merge, which may take the counted pieces off the board again. Once
        // won, the board stays won.
        won_ = won_ || isTopGrade(piece) || countOf(tilesOf(goal_.piece)) >= goal_.count;
    }
    const Tiles group = tile | matchesAt(piece, tile);
    if (countOf(group) >= game::kSmallestGroup) {
        clear(group);
        // A group of the top grade vanishes without a successor; the next value after Good7 would
        // be Angry1. Otherwise the result lands on the same tile and may merge again.
        if (!isTopGrade(piece)) {
            putAndMerge(nextGrade(piece), tile);
        }
    }
}

// The game gives a trapped unit one more turn, which seldom saves it.
void Board::turnTrappedAngry() {
    // The set is fixed before the first unit turns, so tiles freed by its merge do not spare the
    // others.
    for (Tiles trapped = tilesOf(Piece::Dynamic) & ~around(free_); trapped != 0;) {
        const Tiles tile = takeTile(trapped);
        clear(tile);
        putAndMerge(Piece::Angry1, tile);
    }
}

void Board::poison(Tiles tile) {
    // Read before clear(), which wipes the unit from the tile.
    const bool turnsAngry = (tilesOf(Piece::Dynamic) & tile) != 0;
    clear(tile);
    if (turnsAngry) {
        putAndMerge(Piece::Angry1, tile);
    }
}

bool Board::copyNeighbour(Tiles tile) {
    Piece commonest = Piece::Good1;
    int most = 0;
    for (int index = 0; index < kStaticPieces; ++index) {
        const auto piece = static_cast<Piece>(index);
        const int count = countOf(matchesAt(piece, tile));
        // On a tie the identifier that sorts first wins, whatever the order of the grades.
        if (count > most || (count == most && unitId(piece) < unitId(commonest))) {
            commonest = piece;
            most = count;
        }
    }
    // If the commonest piece may not be cloned, the move fails; the second commonest is not tried.
    if (most == 0 || !game::UnitsManager::isUnitCorrectToClone(unitId(commonest))) {
        return false;
    }
    putAndMerge(commonest, tile);
    return true;
}

}  // namespace player
