#pragma once

#include "platform/display/draw_list.h"

namespace platform {

/// Chooses the density, in pixels to a point, at which one object is rasterised: exactly its scale
/// while that rests, so that it is sharp, yet not a new one on every frame of a change of scale.
class RasterDensity {
public:
    /// To be asked once for each drawing, with the transform to the target's pixels.
    double follow(const Matrix& transform);

private:
    double scale_ = 0;
    double density_ = 0;
};

/// Moves the state by less than a pixel, so that a raster of that density falls on whole pixels of
/// the target. A state that turns or stretches the raster stays as it is.
DrawState snapped(DrawState state, double density);

/// The smallest rectangle of whole numbers around the given one.
Rect roundedOut(const Rect& rect);

/// The rectangle with a margin on every side.
Rect grown(const Rect& rect, double margin);

/// The number brought between the limits; the lower one for not-a-number.
double limited(double number, double low, double high);

}  // namespace platform
