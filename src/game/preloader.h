#pragma once

#include "platform/display/sprite.h"

namespace game {

/// The program's entry object. On the runtime's stage it starts the portal API, and once the
/// portal's pre-game screen is over it puts the game there.
class Preloader final : public platform::Sprite {
public:
    Preloader();

private:
    void startPortal();
    void startup();
};

}  // namespace game
