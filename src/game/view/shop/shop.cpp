/*
 * Fills a price label and a buy button for each item in a fixed list when the form is created. The
 * button is renamed to the item's identifier, so `onButton` can treat any name but the close
 * button's as the thing to buy.
 */
#include "game/view/shop/shop.h"

#include "game/controller/shop_manager.h"
#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/core/language/language_dictionary.h"
#include "game/data/game_units_repository.h"
#include "game/data/global.h"
#include "game/view/game_text.h"
#include "platform/display/button.h"

using namespace platform;

namespace game {

namespace {

constexpr std::string_view kItems[] = {
    GameUnitsRepository::UNITSTATIC_GOOD_1, GameUnitsRepository::UNITSTATIC_GOOD_2,
    GameUnitsRepository::UNITSTATIC_GOOD_3, GameUnitsRepository::UNITBONUS_POISON,
    GameUnitsRepository::UNITBONUS_TABLET,
};

constexpr double kLabelSize = 22;

/// A bonus is sold wherever the level lets it be used, whatever the level's shop list says.
bool isOnOffer(std::string_view itemId) {
    return UnitsManager::isBonus(itemId) ? location().isBonusEnabled(itemId)
                                         : ShopManager::isShopItemAvailable(itemId);
}

}  // namespace

void Shop::create() {
    Form::create();
    for (const std::string_view itemId : kItems) {
        offer(std::string(itemId));
    }
    setText("moneyTxt", "$" + std::to_string(global().money));
}

void Shop::offer(const std::string& itemId) {
    // The entry may be null. The label is then blank and the button disabled, and the null test
    // below must stay ahead of the price.
    const ShopVO* item = ShopManager::getInstance().getShopElementInfoById(itemId);
    setText("tf" + itemId, item ? std::to_string(item->price) : "");

    const auto button = element<Button>("_AssetBuyBtn" + itemId);
    button->name = itemId;
    button->setTextFormat(gameTextFormat(kLabelSize));
    button->setText(LanguageDictionary::getTranslationByName(LanguageDictionary::BUY));
    // Money equal to the price is enough: with 50 in hand an item at 50 can be bought, and one at
    // 51 cannot.
    button->setEnabled(item && item->price <= global().money && isOnOffer(itemId));
}

void Shop::onButton(std::string_view buttonName) {
    if (buttonName == "_AssetCloseBtn") {
        GameArea::getInstance().destroyForm(Forms::Shop);
    } else {
        ShopManager::getInstance().buyUnit(buttonName);
    }
}

}  // namespace game
