#pragma once

#include "platform/display/button.h"

namespace game {

/// A button that each press switches between its normal look and another blend mode.
class ButtonSwitcher final : public platform::Button {
public:
    explicit ButtonSwitcher(platform::Texture upState, std::string_view text = {},
                            platform::Texture downState = {},
                            platform::BlendMode blend = platform::BlendMode::Add);

    bool included() const { return included_; }
    void setIncluded(bool included);

private:
    void onTriggered();

    platform::BlendMode blend_;
    bool included_ = false;
};

}  // namespace game
