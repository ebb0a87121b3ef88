#pragma once

#include "game/data/game_proxy.h"
#include "platform/core/run.h"

namespace game {

/// The rules of the board: which tile a unit gets, what each tile holds and shows, which units form
/// a group, and where the dynamic units go.
class GameFieldManager final {
public:
    explicit GameFieldManager(platform::RunKey /*key*/) {}

    static GameFieldManager& getInstance() { return platform::perRun<GameFieldManager>(); }

    /// The drop of a dragged unit or bonus, where it now lies.
    void checkUnitsOnField(const UnitPtr& unit);
    /// The tap: the unit takes the free tile at once, and then flies there.
    void checkUnitsOnFieldQuick(const UnitPtr& unit, const TilePtr& tile);
    /// Takes the picked-up unit off the board, and back to the queue if it came from there.
    static void returnUnitInQueue(const UnitPtr& unit);
    /// Sets a unit that the game itself has made. All that follows from it runs inside this call.
    void setAfterGradation(const UnitPtr& unit, const TilePtr& tile);
    /// Lays a board out silently. Entries that name no free tile, or no unit that can stand on one,
    /// are passed over.
    void setStartUnitsOnField(const FieldElements& elements);

    /// The unit from which groups are searched, and which sits out the dynamic units' next turn.
    void setCurrentUnit(const UnitPtr& unit) { currUnit_ = unit; }
    /// The group of the current unit, or none. For a tablet this makes its copy.
    Units getUnitsOnPlane();

    /// The dynamic units' turn: each moves, or comes a turn nearer to being trapped.
    void moveUnitsToRandomFreeTiles();
    /// One of the free tiles beside the unit's own; null when there is none.
    TilePtr getRandomFreeTile(const Unit& unit);
    /// Gives a unit that takes off its new tile. The old one stays busy until the next update.
    void handOverTile(const UnitPtr& unit, const TilePtr& tile);

    /// Works out every tile's record and colour anew from where the units are.
    void updateField();
    /// Null when no tile has that name.
    TilePtr getTileById(std::string_view name) const;

    /// Puts the lit tile out, then colours `tile` for a unit identifier or
    /// `Constants::COLOR_UNDER`.
    void setTileColor(Tile* tile, std::string_view key = {});
    /// Lights the free tile under a dragged unit.
    void setTileWhiteWithUnderUnit(const Unit& unit);
    /// Puts the lit tile out when a point of the field container lies beyond the board's margins.
    void checkMouseOutOfField(platform::Point point);
    /// Takes the colour off the tiles whose units have started to move.
    void clearColoredTiles();

private:
    void dropUnit(const UnitPtr& unit);
    void dropBonus(const UnitPtr& bonus);
    void recordUnit(const UnitPtr& unit, const TilePtr& tile);
    TilePtr tileOccupiedBy(const Unit& unit) const;
    /// A unit that has just been placed stays where it is, though it may be trapped.
    void takeTurn(const UnitPtr& dynamicUnit, bool justPlaced);

    GameProxy& model_ = gameProxy();
    UnitPtr currUnit_;
    platform::Weak<Tile> lastTileColored_;
};

}  // namespace game
