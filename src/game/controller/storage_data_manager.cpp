/*
 * Keeps the campaign, survival and settings records in local stores. `init` picks the store of the
 * mode being played, and saves and reads of the game then go through `recordStore`, which checks a
 * store's content once per run. A save changes the record in memory at once; the flush to the disk
 * follows directly, or when the last `OneWrite` ends. A flush that the disk refused is tried again
 * on later saves.
 */
#include "game/controller/storage_data_manager.h"

#include <algorithm>
#include <utility>

#include "game/controller/bonus_manager.h"
#include "game/controller/game_config_distribution.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "game/data/vo/saved_game.h"
#include "platform/store/store.h"

using namespace platform;

namespace game {

namespace {

constexpr std::string_view kCompleted = "companyCompleted";

Store& gameStore(std::string_view suffix) {
    return localStore(std::string(Global::gameName).append(suffix));
}

// Stored 1.7 is read as 1 and -0.5 as 0. Anything but a number gives no value, which
// `SavedSettings` takes as switched on.
std::optional<double> readVolume(const Value& stored) {
    return stored.isNumber() ? std::optional(std::clamp(stored.toNumber(), 0.0, 1.0))
                             : std::nullopt;
}

}  // namespace

Store& StorageDataManager::recordStore(std::string_view suffix) {
    Store& store = gameStore(suffix);
    // What is read from the disk is checked once; what the game writes afterwards is its own.
    if (StorageDataManager& storage = getInstance(); !storage.checked_.contains(suffix)) {
        // Comes before the check, which judges the record against `location()`.
        GameConfigDistribution::getInstance().init();
        store.setAsideUnless(
            [](const Record& record) { return SavedGame::isPossible(record, location()); });
        storage.checked_.emplace(suffix);
    }
    return store;
}

void StorageDataManager::init() {
    saveGameName_ = gameProxy().isSurvival() ? kSurvivalStore : kCampaignStore;
    firstData_.reset();
}

StorageDataManager::OneWrite::~OneWrite() {
    StorageDataManager& storage = getInstance();
    // Only the outermost guard writes: with two nested, the count goes 2, 1, 0 and the flush
    // happens at 0. The exchange clears the mark, so that the next guard starts with nothing
    // pending.
    if (--storage.heldWrites_ == 0 && storage.unwritten_) {
        gameStore(*std::exchange(storage.unwritten_, std::nullopt)).flush();
    }
}

void StorageDataManager::saveGameData(const SavedGame& record) {
    Store& store = recordStore(saveGameName_);
    record.writeTo(store.data);
    if (heldWrites_ > 0) {
        unwritten_ = saveGameName_;
    } else {
        store.flush();
    }
    retryTheOtherMode();
}

void StorageDataManager::retryFailedSave() {
    // Comes first because the return below, taken when this mode's record is up to date, would
    // otherwise skip it.
    retryTheOtherMode();
    Store& store = recordStore(saveGameName_);
    if (!store.isBehind()) {
        return;
    }
    if (heldWrites_ > 0) {
        // A change written in one go, such as a merge with its payment, tries it as it ends.
        unwritten_ = saveGameName_;
        return;
    }
    store.flush();
}

void StorageDataManager::retryTheOtherMode() {
    const std::string_view other =
        saveGameName_ == kCampaignStore ? kSurvivalStore : kCampaignStore;
    // Only a record written in this run can be behind.
    if (checked_.contains(other)) {
        if (Store& store = gameStore(other); store.isBehind()) {
            store.flush();
        }
    }
}

SavedGame StorageDataManager::getSavedGameData() const {
    // Reads the record in memory, so a change that a `OneWrite` still holds back is already seen.
    return SavedGame::readFrom(recordStore(saveGameName_).data);
}

bool StorageDataManager::isSaveDataToContinue(std::string_view store) {
    return SavedGame::readFrom(recordStore(store).data).fieldElems.has_value();
}

void StorageDataManager::saveCompanyState(bool completed) {
    Store& store = recordStore(kCampaignStore);
    store.data.set(kCompleted, completed);
    store.flush();
}

bool StorageDataManager::isCompanyCompleted() {
    return recordStore(kCampaignStore).data[kCompleted] == Value(true);
}

void StorageDataManager::saveSettingsData(double sound, double music) {
    // Settings are no saved game, so they bypass the check of `recordStore`; `readVolume` checks
    // each value as it is read.
    Store& store = gameStore(kSettingsStore);
    store.data.set("sound", sound);
    store.data.set("music", music);
    store.flush();
}

SavedSettings StorageDataManager::getSavedSettData() {
    const Record& stored = gameStore(kSettingsStore).data;
    return {.sound = readVolume(stored["sound"]), .music = readVolume(stored["music"])};
}

void StorageDataManager::saveFirstData() {
    firstData_ = {.money = global().money,
                  .score = global().score,
                  .bonuses = BonusManager::getInstanse().getBonusDataToSave()};
}

}  // namespace game
