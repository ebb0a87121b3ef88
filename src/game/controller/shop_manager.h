#pragma once

#include "game/data/by_name.h"
#include "game/data/vo/shop_vo.h"
#include "platform/core/run.h"

namespace game {

/// The shop's price list, and purchases with the game's money.
class ShopManager final {
public:
    explicit ShopManager(platform::RunKey key);

    static ShopManager& getInstance() { return platform::perRun<ShopManager>(); }

    /// Null for an item that is not sold.
    const ShopVO* getShopElementInfoById(std::string_view id) const {
        return findByName(prices_, id);
    }
    /// Whether the current level's list of shop items offers it.
    static bool isShopItemAvailable(std::string_view id);

    /// Pays, delivers and closes the shop. With too little money it only dims the shop; once the
    /// level is over, or when the goods cannot be delivered (a bonus count at the largest, no queue
    /// to take a unit), it does nothing.
    bool buyUnit(std::string_view id) const;
    static void slowAlphaShop(bool dim = false);

private:
    ByName<ShopVO> prices_;
};

}  // namespace game
