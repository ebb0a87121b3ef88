/*
 * Stacks two displays and swaps between them on pointer events: over and release show the second,
 * press and out show the first again.
 */
#include "portal_api/gui/state_button.h"

#include "platform/display/input/pointer_event.h"

namespace portal_api {

using namespace platform;

StateButton::StateButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over)
    : up_(std::move(up)), over_(std::move(over)) {
    handCursor = true;
    touchChildren = false;
    // This display lies above the first, so if it took the pointer it would cut the first off as
    // soon as it appeared.
    over_->touchable = false;
    addChild(up_);
    addChild(over_);
    showUp();
    addEventListener(PointerEvent::OVER, this, &StateButton::showOver);
    addEventListener(PointerEvent::RELEASE, this, &StateButton::showOver);
    addEventListener(PointerEvent::PRESS, this, &StateButton::showUp);
    addEventListener(PointerEvent::OUT, this, &StateButton::showUp);
}

void StateButton::showOver() {
    // Clear but not hidden, so that it goes on taking the pointer.
    up_->alpha = 0;
    over_->visible = true;
}

void StateButton::showUp() {
    up_->alpha = 1;
    over_->visible = false;
}

}  // namespace portal_api
