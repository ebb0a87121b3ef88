#pragma once

#include <optional>

#include "game/data/game_proxy.h"
#include "game/data/vo/placement.h"
#include "platform/display/input/touch_event.h"

namespace game {

/// The board's mediator. It takes the touches on the board, and runs the sequence that follows when
/// a unit is set on a tile: the queue, the group check, the merge, the win test.
///
/// Nothing blocks the player while units fly, so any number of merges and moves can be under way.
class GameMediator final : public platform::Mediator {
public:
    static constexpr std::string_view NAME = "GameMediator";

    /// Registers the game model.
    GameMediator();

    std::vector<std::string_view> listNotificationInterests() const override;
    void handleNotification(const platform::Notification& notification) override;

private:
    /// One group on its way to the tile of the unit that completed it.
    struct Merge {
        UnitPtr target;
        TilePtr tile;
        int size = 0;
        int arrived = 0;
    };

    void create();
    void destroy();

    // Touch.
    void onTouch_handler(const platform::TouchEvent& event);
    void onMovingTouch(const platform::TouchEvent& event);
    void setUnitInHand(const UnitPtr& unit);
    /// `Constants::UNIT`, `Constants::TILE` or empty, by the object's name.
    std::string_view getObjectType(const platform::DisplayObject& object,
                                   bool unitInHandOnly = true) const;
    bool isInHand(const platform::DisplayObject& object) const;
    void followDrag(const platform::Touch& touch);
    void dropUnitInHand();
    void cancelDrag();
    void tapTile(const TilePtr& tile);

    // Placement.
    void setUnitOnTile(const Placement& placement);
    void setUnitInTileQuickly(const Placement& placement);
    void onCompleteTweenUnit(const Placement& placement);
    void receiveUnit(const Placement& placement);
    void checkForCrossUnits(const Placement& placement);

    // Merges.
    void unitsToAnimate(const Placement& target, const Units& group);
    void animateUnits(const UnitPtr& member, const std::shared_ptr<Merge>& merge);
    void tweening(const UnitPtr& member, const std::shared_ptr<Merge>& merge);
    void completeTween(const UnitPtr& member, Merge& merge);
    bool isMergeUnderWay() const;

    // Dynamic units.
    static void moveUnitToTile(const Placement& move);
    static void tweeningDynamic(Unit& unit, platform::Point goal);
    static void completeTweenDynamic(Unit& unit);
    static void transformClosedUnit(const UnitPtr& unit);

    std::shared_ptr<GameProxy> model_ = std::make_shared<GameProxy>();
    /// A drag of the model's `unitTaked` is in progress.
    bool unitIsTaked_ = false;
    /// From the dragged unit to the finger, taken at the drag's first move.
    std::optional<platform::Point> grabOffset_;
    /// The tapped unit while it flies.
    platform::Weak<Unit> tappedUnit_;
};

}  // namespace game
