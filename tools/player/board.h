#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace player {

/// The units, in the order of their grades.
enum class Piece : std::uint8_t {
    Good1,
    Good2,
    Good3,
    Good4,
    Good5,
    Good6,
    Good7,
    Angry1,
    Angry2,
    Angry3,
    Angry4,
    Angry5,
    Dynamic,
    Poison,
    Tablet,
};

/// The good and the angry pieces, which come first.
inline constexpr int kStaticPieces = static_cast<int>(Piece::Dynamic);

/// The game's identifier of the piece, and back.
std::string_view unitId(Piece piece);
Piece pieceOf(std::string_view unitId);

constexpr bool isAngry(Piece piece) {
    return piece >= Piece::Angry1 && piece <= Piece::Angry5;
}

constexpr bool isTopGrade(Piece piece) {
    return piece == Piece::Good7 || piece == Piece::Angry5;
}

constexpr Piece nextGrade(Piece piece) {
    return static_cast<Piece>(static_cast<int>(piece) + 1);
}

inline constexpr int kSide = 6;

/// A set of tiles: a bit for each, row by row.
using Tiles = std::uint64_t;

inline constexpr Tiles kAllTiles = (Tiles{1} << (kSide * kSide)) - 1;

constexpr Tiles tileAt(int row, int column) {
    return Tiles{1} << (row * kSide + column);
}

constexpr int countOf(Tiles tiles) {
    return std::popcount(tiles);
}

/// Takes the first tile out of the set.
constexpr Tiles takeTile(Tiles& tiles) {
    const Tiles first = tiles & -tiles;
    tiles ^= first;
    return first;
}

/// The tiles that share an edge with one of these.
constexpr Tiles around(Tiles tiles) {
    constexpr Tiles kLeftColumn = kAllTiles / ((1 << kSide) - 1);
    constexpr Tiles kRightColumn = kLeftColumn << (kSide - 1);
    const Tiles sideways = (tiles & ~kLeftColumn) >> 1 | (tiles & ~kRightColumn) << 1;
    return (sideways | tiles >> kSide | tiles << kSide) & kAllTiles;
}

/// What wins a level. A count of 0 stands for survival, which nothing wins.
struct Goal {
    Piece piece = Piece::Good7;
    int count = 0;
};

/// The board in a player's head, on which moves are tried out. It knows the rules as the help pages
/// teach them, and cannot foresee where a dynamic unit will wander.
class Board {
public:
    explicit Board(Goal goal = {}) : goal_(goal) {}

    const Goal& goal() const { return goal_; }
    bool won() const { return won_; }
    Tiles free() const { return free_; }
    Tiles tilesOf(Piece piece) const { return tiles_[static_cast<int>(piece)]; }
    /// The equal pieces that one set on that tile would gather.
    Tiles matchesAt(Piece piece, Tiles tile) const;

    /// Sets the piece down and no more.
    void put(Piece piece, Tiles tile);
    /// Plays a unit of the queue, or a bonus, with all that follows from it. False, and nothing
    /// changes, when it would have no effect on that tile.
    bool play(Piece piece, Tiles tile);

    bool operator==(const Board& other) const { return tiles_ == other.tiles_; }

private:
    void clear(Tiles tiles);
    void putAndMerge(Piece piece, Tiles tile);
    void turnTrappedAngry();
    void poison(Tiles tile);
    bool copyNeighbour(Tiles tile);

    std::array<Tiles, kStaticPieces + 1> tiles_{};
    Tiles free_ = kAllTiles;
    Goal goal_;
    bool won_ = false;
};

}  // namespace player
