#pragma once

#include "game/core/events/property_set.h"
#include "game/data/bonuses_proxy.h"
#include "game/data/vo/saved_game.h"
#include "game/view/unit.h"
#include "platform/core/run.h"

namespace game {

/// What the poison and the tablet do to the board, and the saving and loading of their stock. The
/// stock itself is kept by the two `BonusPanel`s, which hear of every change as a stock event.
class BonusManager final : public platform::Object {
public:
    explicit BonusManager(platform::RunKey key);

    static BonusManager& getInstanse() { return platform::perRun<BonusManager>(); }

    BonusesProxy& state() { return *state_; }

    /// Applies a dropped bonus to one tile. A charge is spent only when it has an effect.
    void useNewBonus(const UnitPtr& bonus, const TilePtr& tile);
    /// Replaces a tablet that has landed by a unit of that identifier. Gives the copy, or null when
    /// that unit may not be copied; the tablet is gone either way.
    UnitPtr turnTabletInto(const UnitPtr& tablet, std::string_view id);

    static bool isBonusTablet(const Unit& unit);
    static bool isBonusPoison(std::string_view id);

    void setActiveBonus(std::string_view id);
    void diactivateBonus(std::string_view id);
    bool isActiveBonus(std::string_view id) const;

    /// Raises a stock event.
    static void updateBonusesValue(std::shared_ptr<const IPropertySet> properties);
    /// Whether one more charge of `id` can be counted: a count at the largest stays there.
    bool canAddCharge(std::string_view id) const;
    /// Adds one bought charge.
    static void addCharge(std::string_view id);
    /// For a new game: no charges, and no grant given.
    void forgetStock();

    BonusRecord getBonusDataToSave() const;
    /// Hands the panels the counts of the mode's save, or those of the level's start.
    static void loadSavedBonus(bool fromSnapshot = false);
    /// Whether the mode's save records that the bonus has been granted.
    static bool isLoadedBonusAllreadyTaked(std::string_view id);

private:
    /// Registers the `BonusesProxy`.
    void init();
    void onClear() { state_->clear(); }

    void usePoison(const UnitPtr& poison, const TilePtr& tile);
    static void landTablet(const UnitPtr& tablet, const TilePtr& tile);
    void spendCharge(std::string_view id);

    std::shared_ptr<BonusesProxy> state_ = std::make_shared<BonusesProxy>();
};

}  // namespace game
