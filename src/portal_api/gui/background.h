#pragma once

#include "platform/display/stage.h"

namespace portal_api {

/// The black cover, with a loading indicator, that hides the game and keeps input from it while the
/// engine loads and while it is modal.
class Background final : public platform::Sprite {
public:
    explicit Background(platform::Stage& stage);

    /// On puts the cover above all that is on the stage at that moment.
    void setActive(bool active);

private:
    void place();

    platform::Weak<platform::Stage> covered_;
};

}  // namespace portal_api
