#include "game/controller/storage_data_manager.h"

#include <algorithm>

#include "game/controller/bonus_manager.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "platform/store/store.h"

using namespace platform;

namespace game {

namespace {

constexpr std::string_view kCompleted = "companyCompleted";

std::optional<double> readVolume(const Value& stored) {
    return stored.isNumber() ? std::optional(std::clamp(stored.toNumber(), 0.0, 1.0))
                             : std::nullopt;
}

}  // namespace

void StorageDataManager::init() {
    saveGameName_ = gameProxy().isSurvival() ? kSurvivalStore : kCampaignStore;
    firstData_.reset();
}

void StorageDataManager::saveGameData(const SavedGame& record) const {
    Store& store = localStore(saveGameName_);
    record.writeTo(store.data);
    store.flush();
}

SavedGame StorageDataManager::getSavedGameData() const {
    return SavedGame::readFrom(localStore(saveGameName_).data);
}

bool StorageDataManager::isSaveDataToContinue(std::string_view storeName) {
    return SavedGame::readFrom(localStore(storeName).data).fieldElems.has_value();
}

void StorageDataManager::saveCompanyState(bool completed) {
    Store& store = localStore(kCampaignStore);
    store.data.set(kCompleted, completed);
    store.flush();
}

bool StorageDataManager::isCompanyCompleted() {
    return localStore(kCampaignStore).data[kCompleted] == Value(true);
}

void StorageDataManager::saveSettingsData(double sound, double music) {
    Store& store = localStore(kSettingsStore);
    store.data.set("sound", sound);
    store.data.set("music", music);
    store.flush();
}

SavedSettings StorageDataManager::getSavedSettData() {
    const Record& stored = localStore(kSettingsStore).data;
    return {.sound = readVolume(stored["sound"]), .music = readVolume(stored["music"])};
}

void StorageDataManager::saveFirstData() {
    firstData_ = {.money = global().money,
                  .score = global().score,
                  .bonuses = BonusManager::getInstanse().getBonusDataToSave()};
}

}  // namespace game
