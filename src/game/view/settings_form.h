#pragma once

#include "game/view/form.h"

namespace game {

/// The switches for sound effects and music. Each acts, and is stored, as soon as it is touched.
class SettingsForm final : public Form {
public:
    SettingsForm() : Form("AssetFormSettings") { fromAlphaShow = true; }

    void create() override;

private:
    void onButton(std::string_view buttonName) override;
    void onTouchBegan(const platform::Touch& touch) override;
};

}  // namespace game
