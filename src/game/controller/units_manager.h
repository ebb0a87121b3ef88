#pragma once

#include "game/data/game_proxy.h"
#include "platform/core/run.h"
#include "platform/display/input/touch_event.h"

namespace game {

/// The queue of the next four units, and the rules about single units: their grades, their removal,
/// and whether they win the level.
///
/// A unit that is dragged or tapped stays in the queue, away from its slot, until it has landed.
class UnitsManager final : public platform::Object {
public:
    explicit UnitsManager(platform::RunKey key);

    static UnitsManager& getInstance() { return platform::perRun<UnitsManager>(); }

    /// Where the last touch on the queue began, in its container's space.
    double boardContmouseX() const { return touchDown_.x; }
    double boardContmouseY() const { return touchDown_.y; }

    /// From the back to the front.
    const Units& arrUnitsInBoard() const { return arrUnitsInBoard_; }
    bool isQueued(const Unit& unit) const;

    /// Shows the queue in `container`, and fills it when it is empty.
    void setChooseUnitsOnBoard(platform::Sprite& container);
    /// Empties the queue, and pays back what was bought for it and never placed.
    void restartQueue();
    /// `unit` has been placed or used. The queue advances if, and only if, it came from there.
    void updateUnitsBoard(const UnitPtr& unit);
    /// Whether `addUnitToQueue` would take the unit `id`: a known unit, a queue on the screen, and
    /// a unit in the queue that the purchase can push to the stash.
    bool canTakePurchase(std::string_view id) const;
    /// Puts a bought unit at the front. The back unit waits in the stash for the next advance.
    void addUnitToQueue(std::string_view id, int price);
    /// The price of the bought units that still wait in the queue or the stash. A unit bought and
    /// never placed is paid back when its game ends: as the queue is emptied for a level, and in
    /// every save, which keeps no queue, so that a game continued after a kill has it back too.
    int paidForWaitingUnits() const;

    /// The front unit, made ready for its flight to a tapped tile. Null while the queue moves, and
    /// when the front unit is a bonus or away.
    UnitPtr getFirstUnitInQueue();
    /// Whether it is the front unit, and at or near the front slot.
    bool isUnitCanTake(const Unit& unit) const;
    /// Puts a refused unit back into its slot.
    void returnBack(const UnitPtr& unit, platform::Sprite& container);

    bool isUnitOnField(const Unit& unit) const;
    static bool isBonus(std::string_view id);
    /// The tablet copies all but the two top grades of either kind.
    static bool isUnitCorrectToClone(std::string_view id);
    /// A new unit of the next grade; the unit itself when there is none.
    static UnitPtr getNextGradation(const UnitPtr& unit);
    /// A new angry unit.
    static UnitPtr transformToStatic(int grade = 1);
    /// Takes the unit off the board and off the display, and ends its flight.
    static void removeUnit(const UnitPtr& unit, bool updateField = true);

    /// Whether the board meets the campaign level's win conditions. Shows the count on the way.
    static bool isConditionCompleted();
    /// A top-grade unit wins any campaign level.
    static bool isFinishUnit(std::string_view id);

private:
    void init();
    void onClear();
    void onClearBeforeLevel() { restartQueue(); }
    void onTouch(const platform::TouchEvent& event);

    UnitPtr takeNextUnit();
    bool isAway(const Unit& unit) const;
    bool isTweening() const;
    void redraw();
    void setUnitsToTweenOnPositions();
    void completeTween();

    GameProxy& model_ = gameProxy();
    Units arrUnitsInBoard_;
    platform::Weak<platform::Sprite> contBoard_;
    platform::Point touchDown_;
};

}  // namespace game
