#pragma once

#include "game/view/form.h"

namespace game {

/// Sells the first three good grades and the two bonuses. What can be bought is decided once, when
/// the shop opens; a purchase closes it.
class Shop final : public Form {
public:
    Shop() : Form("AssetFormShop") { fromAlphaShow = true; }

    void create() override;

private:
    void onButton(std::string_view buttonName) override;
    void offer(const std::string& itemId);
};

}  // namespace game
