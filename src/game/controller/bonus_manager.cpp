/*
 * Applies the poison and the tablet to the board and reports the changes of their stock. A dropped
 * bonus comes in through useNewBonus; the poison acts at once, while a tablet is set on the tile
 * and takes effect when the search for a group calls turnTabletInto. Both end in spendCharge,
 * which marks the bonus active, raises a stock event and saves. The counts are read or cleared
 * here, but not counted up or down.
 */
#include "game/controller/bonus_manager.h"

#include <limits>

#include "game/controller/game_field_manager.h"
#include "game/controller/levels_manager.h"
#include "game/controller/particle_manager.h"
#include "game/controller/score_manager.h"
#include "game/controller/sounds_repository.h"
#include "game/controller/storage_data_manager.h"
#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/data/game_units_repository.h"
#include "game/data/vo/placement.h"
#include "game/media/sound_fx.h"

using namespace platform;

namespace game {

namespace {

/// A unit that a merge or a tap still waits for is out of the poison's reach.
bool canBePoisoned(const Unit& unit) {
    return unit.atRest() || unit.flight == Unit::Flight::Wandering;
}

// The event goes out first, so that the panels have changed their counts by the time the stock is
// saved.
void changeStock(std::shared_ptr<const IPropertySet> change) {
    BonusManager::updateBonusesValue(std::move(change));
    LevelsManager::getInstance().saveChangedStock();
}

}  // namespace

BonusManager::BonusManager(RunKey /*key*/) {
    init();
}

void BonusManager::init() {
    facade().registerProxy(BonusesProxy::NAME, state_);
    gameProxy().dispatcher.addEventListener(GameEvents::CLEAR_GAME, this, &BonusManager::onClear);
}

void BonusManager::useNewBonus(const UnitPtr& bonus, const TilePtr& tile) {
    if (isBonusPoison(bonus->name)) {
        usePoison(bonus, tile);
    } else {
        landTablet(bonus, tile);
    }
}

void BonusManager::usePoison(const UnitPtr& poison, const TilePtr& tile) {
    // Holds the unit itself, which is still needed for the particles and the score after it has
    // left the board.
    const UnitPtr target = gameProxy().stateOf(*tile).unit;
    if (!target || !canBePoisoned(*target)) {
        return;
    }
    SoundFX::play(SoundsRepository::ASSET_SOUND_USEPOISON);
    UnitsManager::removeUnit(target);
    // A poisoned dynamic unit leaves a static one on its tile; for any other unit nothing is set
    // in its place.
    if (target->name == GameUnitsRepository::UNITDYNAMIC) {
        GameFieldManager::getInstance().setAfterGradation(UnitsManager::transformToStatic(), tile);
        SoundFX::play(SoundsRepository::ASSET_SOUND_EVOLUTION);
    }
    ParticleManager::getInstance().addParticleOnObject(*target);
    spendCharge(poison->name);
    ScoreManager::getInstance().setScoreForUnit(target->name, target->position());
}

void BonusManager::landTablet(const UnitPtr& tablet, const TilePtr& tile) {
    // The notification can lead to the search that turns the tablet into a copy. thisTile is set
    // first because the copy is put on that tile.
    if (gameProxy().isFree(*tile)) {
        tablet->thisTile = tile;
        facade().sendNotification(Constants::SET_UNIT_ON_TILE, Placement{tablet, tile, false});
    }
    // A tablet does not stay on the board, whether the tile was taken, no group was found or a
    // copy has replaced it.
    UnitsManager::removeUnit(tablet);
}

// The identifier is checked after the removal, so a unit that may not be copied costs the tablet
// but no charge. byTablet is set before the copy goes on the board, because setAfterGradation runs
// all that follows from it.
UnitPtr BonusManager::turnTabletInto(const UnitPtr& tablet, std::string_view id) {
    UnitsManager::removeUnit(tablet);
    if (!UnitsManager::isUnitCorrectToClone(id)) {
        return nullptr;
    }
    UnitPtr copy = GameUnitsRepository::getElementMcById(id);
    copy->byTablet = true;
    SoundFX::play(SoundsRepository::ASSET_SOUND_USETABLET);
    GameFieldManager::getInstance().setAfterGradation(copy, tablet->thisTile);
    spendCharge(tablet->name);
    return copy;
}

bool BonusManager::isBonusTablet(const Unit& unit) {
    return unit.name == GameUnitsRepository::UNITBONUS_TABLET;
}

bool BonusManager::isBonusPoison(std::string_view id) {
    return id == GameUnitsRepository::UNITBONUS_POISON;
}

void BonusManager::setActiveBonus(std::string_view id) {
    state_->dicActiveBonuses.emplace(id, true);
}

void BonusManager::diactivateBonus(std::string_view id) {
    state_->dicActiveBonuses.erase(std::string(id));
}

bool BonusManager::isActiveBonus(std::string_view id) const {
    return state_->dicActiveBonuses.contains(id);
}

void BonusManager::updateBonusesValue(std::shared_ptr<const IPropertySet> properties) {
    gameProxy().dispatcher.dispatchEvent(
        GameEvents(GameEvents::UPDATE_BONUSES_VALUE, std::move(properties)));
}

bool BonusManager::canAddCharge(std::string_view id) const {
    // Refuses at the largest int, where one more would overflow.
    return valueByName(state_->dicBonusCount, id) < std::numeric_limits<int>::max();
}

void BonusManager::addCharge(std::string_view id) {
    changeStock(std::make_shared<PropertySet>(List{PropsIDs::BUY_BONUS, id}));
}

void BonusManager::spendCharge(std::string_view id) {
    // Marked first, so that the bonus already counts as active while the stock event and the save
    // run.
    setActiveBonus(id);
    changeStock(std::make_shared<PropertySet>(
        List{PropsIDs::SUBTRACT_BONUS, Record{{"id", id}, {"value", true}}}));
}

void BonusManager::forgetStock() {
    state_->dicBonusTaked.clear();
    state_->dicBonusCount.clear();
}

BonusRecord BonusManager::getBonusDataToSave() const {
    BonusRecord record;
    // Both bonuses get an entry, even with a count of zero.
    for (const std::string_view id :
         {GameUnitsRepository::UNITBONUS_POISON, GameUnitsRepository::UNITBONUS_TABLET}) {
        record.emplace(id, SavedBonus{.count = valueByName(state_->dicBonusCount, id),
                                      .taked = valueByName(state_->dicBonusTaked, id)});
    }
    return record;
}

// Without a snapshot of the level's start the panels get the bonuses of a default one.
void BonusManager::loadSavedBonus(bool fromSnapshot) {
    const StorageDataManager& storage = StorageDataManager::getInstance();
    GameArea::newPanelCommand(Constants::UPDATE_AFTER_LOADED,
                              fromSnapshot
                                  ? storage.getFirstData().value_or(LevelStartSnapshot()).bonuses
                                  : storage.getSavedGameData().bonuses);
}

bool BonusManager::isLoadedBonusAllreadyTaked(std::string_view id) {
    return valueByName(StorageDataManager::getInstance().getSavedGameData().bonuses, id).taked;
}

}  // namespace game
