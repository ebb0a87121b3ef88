#pragma once

#include <cstdint>

#include "platform/display/sprite.h"

namespace game {

/// The bubbles that rise slowly behind the board and start again at the bottom. Takes no touches.
class GameBackGround final : public platform::Sprite {
public:
    GameBackGround();

    /// Starts over with a fresh scattering.
    void reset();

private:
    struct Bubble {
        std::shared_ptr<DisplayObject> clip;
        double speed;
    };

    void createBubble(bool initial);
    void onTick();

    std::shared_ptr<Sprite> bublesContainer_ = std::make_shared<Sprite>();
    std::vector<Bubble> arrNew_;
    /// The frame rate, added up tick by tick. Each full thousand brings a new bubble.
    std::int64_t check_ = 0;
};

}  // namespace game
