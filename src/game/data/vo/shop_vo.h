#pragma once

#include <string>

namespace game {

/// An item of the shop's price list.
struct ShopVO {
    std::string id;
    int price = 0;
};

}  // namespace game
