#pragma once

#include <cmath>

#include <SDL.h>

#include "platform/display/draw_list.h"

namespace platform {

/// A way of getting pictures into a window.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// In pixels; on a dense display more than the window's size.
    virtual SDL_Point size() const = 0;
    /// Shows `list` over black. `shown` is what the window shows now; null when that is not known.
    virtual void show(const DrawList& list, const DrawList* shown) = 0;
    /// Forgets all that was handed to a graphics device which has since been reset.
    virtual void forgetDevice() {}
};

/// The rectangle with each edge moved to the nearest line between pixels.
inline SDL_Rect wholePixels(const Rect& rect) {
    const auto nearest = [](double edge) { return static_cast<int>(std::lround(edge)); };
    const int left = nearest(rect.x);
    const int top = nearest(rect.y);
    return {left, top, nearest(rect.right()) - left, nearest(rect.bottom()) - top};
}

}  // namespace platform
