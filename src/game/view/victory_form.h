#pragma once

#include "game/view/form.h"

namespace game {

/// The end of the campaign. Its one button leads back to the main menu.
class VictoryForm final : public Form {
public:
    VictoryForm() : Form("AssetVictoryForm") { fromAlphaShow = true; }

private:
    void onButton(std::string_view buttonName) override;
};

}  // namespace game
