#pragma once

#include <memory>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

enum class TouchPhase { Began, Moved, Ended };

/// One finger on the renderer's stage. The mouse acts as a finger while its button is down.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point global;
    /// The object on which the touch began, wherever it and the finger have gone since.
    std::shared_ptr<DisplayObject> target;

    Point location(const DisplayObject& space) const { return space.globalToLocal(global); }
};

/// Bubbles from the target of a touch that has begun, moved or ended.
class TouchEvent final : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    TouchEvent(Touch touch, std::vector<Touch> others);

    /// The touch that changed.
    const Touch& touch() const { return touch_; }
    /// That touch, unless another finger rests on `object` or one of its descendants too.
    const Touch* soleTouch(const DisplayObject& object) const;

private:
    Touch touch_;
    std::vector<Touch> others_;
};

}  // namespace platform
