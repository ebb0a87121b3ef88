#include "game/controller/shop_manager.h"

#include "game/controller/bonus_manager.h"
#include "game/controller/score_manager.h"
#include "game/controller/sounds_repository.h"
#include "game/controller/storage_data_manager.h"
#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/data/global.h"
#include "game/media/sound_fx.h"
#include "game/ui/assets.h"
#include "game/utils/xml_reading.h"
#include "game/view/form.h"

using namespace platform;

namespace game {

namespace {

constexpr double kDimmedAlpha = 0.6;

/// In one write, so that a kill keeps both the goods and their price or neither. The price is paid
/// last, when a bought unit already waits in the queue, where the save gives it back until the
/// unit has been placed.
bool canDeliver(std::string_view id) {
    return UnitsManager::isBonus(id) ? BonusManager::getInstanse().canAddCharge(id)
                                     : UnitsManager::getInstance().canTakePurchase(id);
}

void deliverAndPay(std::string_view id, int price) {
    const StorageDataManager::OneWrite oneWrite;
    if (UnitsManager::isBonus(id)) {
        BonusManager::addCharge(id);
    } else {
        UnitsManager::getInstance().addUnitToQueue(id, price);
    }
    ScoreManager::getInstance().buyItem(price);
}

}  // namespace

ShopManager::ShopManager(RunKey /*key*/) {
    const Xml document = Assets::getShopXML();
    for (const pugi::xml_node item : childElements(document.root())) {
        const std::string id = item.attribute("id").value();
        prices_.emplace(id, ShopVO{id, integerAttribute(item, "price")});
    }
}

bool ShopManager::isShopItemAvailable(std::string_view id) {
    return valueByName(location().dicShopItemsState(), id);
}

bool ShopManager::buyUnit(std::string_view id) const {
    const ShopVO* item = getShopElementInfoById(id);
    // A shop that was open when the level ended sells nothing more.
    if (!item || GameArea::isLevelOver()) {
        return false;
    }
    if (item->price > global().money) {
        slowAlphaShop(true);
        return false;
    }
    // What cannot be delivered is not sold: the money stays, and so does the shop.
    if (!canDeliver(id)) {
        return false;
    }
    deliverAndPay(id, item->price);
    GameArea::getInstance().destroyForm(Forms::Shop);
    SoundFX::play(SoundsRepository::ASSET_SOUND_BUY);
    return true;
}

void ShopManager::slowAlphaShop(bool dim) {
    if (const auto shop = FormsProxy::openForm(Forms::Shop)) {
        shop->alpha = dim ? kDimmedAlpha : 1;
    }
}

}  // namespace game
