#pragma once

#include "game/view/component.h"

namespace game {

/// The black curtain between screens. Raises GATE_FINISH when fully dark and CLEAR_AFTER_GATE when
/// clear again, then removes itself. Takes no touches.
class GateEffect final : public Component {
public:
    void init() override;

private:
    void fadeTo(double goal, platform::Callback<> onComplete);
    void onDark();
    void lift();
    void onClear();

    std::shared_ptr<platform::DisplayObject> blurBack_;
};

}  // namespace game
