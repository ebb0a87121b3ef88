#pragma once

#include <memory>

#include "platform/display/sprite.h"

namespace portal_api {

/// A button of the runtime's stage that shows a second display while the pointer rests on it. The
/// first display is the one that takes the pointer, and the one shown while it is pressed.
class StateButton final : public platform::Sprite {
public:
    StateButton(std::shared_ptr<platform::DisplayObject> up,
                std::shared_ptr<platform::DisplayObject> over);

private:
    void showOver();
    void showUp();

    std::shared_ptr<platform::DisplayObject> up_;
    std::shared_ptr<platform::DisplayObject> over_;
};

}  // namespace portal_api
