#pragma once

#include <optional>

#include "game/data/constants.h"
#include "game/data/vo/location_vo.h"
#include "game/view/unit.h"
#include "platform/display/sprite.h"
#include "platform/mvc/facade.h"

namespace game {

/// What is known of one tile. A tile that a dynamic unit has just left is busy without a unit.
struct TileState {
    std::string_view state = Constants::STATE_FREE;
    UnitPtr unit;
};

/// The game model: the mode, the configuration, the board with its units, and the dispatcher of the
/// game's events.
class GameProxy final : public platform::Proxy {
public:
    static constexpr std::string_view NAME = "GameProxy";
    /// From one tile's centre to the next.
    static constexpr double kTilePitch = 120;

    /// One of the game modes of `Constants`; empty until the first game.
    std::string_view gameType;
    /// There from the first main menu on.
    std::unique_ptr<LocationVO> locationVO;

    /// Row by row, and in each row from left to right.
    std::vector<TilePtr> arrTiles;
    ByName<TileState> dicTilesStates;
    /// In the order in which they were put there.
    Units arrUnitsOnField;
    /// The unit last picked up for a drag.
    UnitPtr unitTaked;
    /// The units that purchases have pushed off the queue; the last comes back first.
    Units arrUnitsQueue;

    platform::EventDispatcher dispatcher;

    bool isSurvival() const;
    bool isContinued() const;

    /// Holds the tiles and the units. Made on first use.
    const std::shared_ptr<platform::Sprite>& fieldContainer();
    void createTilesField();
    TileState& stateOf(const Tile& tile) { return dicTilesStates[tile.name]; }
    bool isFree(const Tile& tile) { return stateOf(tile).state == Constants::STATE_FREE; }
    /// A board of so many units has one on every tile: nothing can be placed, and it reads as a
    /// lost game, also as a save.
    static bool isFull(std::size_t unitCount);
    /// Every tile that holds a unit, with that unit.
    FieldElements fieldElements() const;
    /// The board as a save keeps it. Units flying into a merge are leaving the board; when they
    /// alone fill its last tiles they are left out, since a full board reads as a lost game.
    FieldElements boardToSave() const;

    /// Start and stop GAME_TIMER_TICK, which comes once a frame however often it is started.
    void startTimer();
    void stopTimer();

    /// Ends the units of the board, and with them their flights. The tiles stay.
    void clearBeforeNextLevel();
    /// Ends the whole board and the tick.
    void clear();

    /// The kind of each unit identifier.
    static const ByName<std::string_view>& dicUnitsStates();
    /// The tablet matches every static unit; other units match as static units of one identifier.
    static bool isUnitSame(const Unit& a, const Unit& b);
    /// All are static units of one identifier. True for an empty list.
    static bool isUnitsSame(const Units& units);
    /// The static kind that all the units have, the angry one for an empty list; else empty.
    static std::string_view getUnitsSameType(const Units& units);

private:
    void onEnterFrame();

    std::shared_ptr<platform::Sprite> fieldContainer_;
};

/// The game model, which is registered before the first screen opens. Throws `std::logic_error`
/// before that, as every accessor of the game that hands out a reference does when it has nothing.
GameProxy& gameProxy();
/// Its level configuration, read on first use by the configuration distribution. Throws
/// `std::logic_error` before that.
LocationVO& location();

/// The name of the board's tile in that row and column, as in "0_2_tile".
std::string tileName(int row, int column);

}  // namespace game
