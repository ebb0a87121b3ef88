/*
 * Builds the event and tells whether its touch is the only one on an object; soleTouch's pointer
 * leads into the event and dies with it.
 */
#include "platform/display/input/touch_event.h"

#include <algorithm>

namespace platform {

TouchEvent::TouchEvent(Touch touch, std::vector<Touch> others)
    : Event(TOUCH, {}, true), touch_(std::move(touch)), others_(std::move(others)) {}

const Touch* TouchEvent::soleTouch(const DisplayObject& object) const {
    const bool accompanied = std::ranges::any_of(
        others_, [&](const Touch& other) { return other.target->isWithin(object); });
    return accompanied ? nullptr : &touch_;
}

}  // namespace platform
