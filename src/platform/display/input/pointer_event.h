#pragma once

#include "platform/core/events.h"
#include "platform/display/geometry.h"

namespace platform {

/// The pointer on the runtime's stage; of several fingers, the first.
class PointerEvent final : public Event {
public:
    /// Raised, without bubbling, on each object that the pointer enters or leaves, a container
    /// being entered with the first of its descendants.
    static constexpr std::string_view OVER = "pointer_over";
    static constexpr std::string_view OUT = "pointer_out";
    /// These bubble from the object under the pointer, or are raised on the stage when there is
    /// none.
    static constexpr std::string_view PRESS = "pointer_press";
    static constexpr std::string_view MOVE = "pointer_move";
    static constexpr std::string_view RELEASE = "pointer_release";
    /// Follows RELEASE, and bubbles from the innermost object that holds both ends of the click.
    static constexpr std::string_view CLICK = "pointer_click";

    PointerEvent(std::string_view type, Point global)
        : Event(type, {}, type != OVER && type != OUT), global_(global) {}

    Point global() const { return global_; }

private:
    Point global_;
};

}  // namespace platform
