#pragma once

#include <optional>

#include "platform/display/display_object.h"
#include "platform/display/raster/pixel_grid.h"

namespace platform {

struct ShapeStyle {
    double width = 0;
    double height = 0;
    /// Of the corners; half the width of their ellipse.
    double radius = 0;
    Color fill;
    /// Makes the fill a gradient from `fill` at the top to this at the bottom.
    std::optional<Color> fillBottom;
    /// Drawn inside the outline.
    Color stroke;
    double strokeWidth = 0;

    bool operator==(const ShapeStyle&) const = default;
};

/// A rectangle with rounded corners and a vertical gradient, rasterised only when its style or its
/// scale on the screen changes. It takes input on its whole rectangle, even when clear.
class Shape final : public DisplayObject {
public:
    explicit Shape(const ShapeStyle& initial = {}) : style(initial) {}

    ShapeStyle style;

    Rect localBounds() const override { return {0, 0, style.width, style.height}; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    /// A picture of the shape from which the stretches that are all alike have been left out.
    struct Raster {
        ShapeStyle style;
        double density = 0;
        std::shared_ptr<const Bitmap> bitmap;
    };

    mutable RasterDensity density_;
    mutable Raster raster_;
};

}  // namespace platform
