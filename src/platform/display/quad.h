/*
 * Draws a filled box from the object's own origin; its size is fixed at construction, while the
 * colour may be changed between drawings.
 */
#pragma once

#include "platform/display/display_object.h"

namespace platform {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb fill) : color(fill), size_{0, 0, width, height} {}

    Rgb color;

    Rect localBounds() const override { return size_; }

protected:
    void draw(DrawList& list, const DrawState& state) const override {
        drawColor(list, state, size_.width, size_.height, color);
    }

private:
    Rect size_;
};

}  // namespace platform
