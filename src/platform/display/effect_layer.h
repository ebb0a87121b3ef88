#pragma once

#include <span>

#include "platform/display/draw_list.h"
#include "platform/display/filter.h"
#include "platform/display/raster/pixel_grid.h"

namespace platform {

/// The picture of an object with its filters and brightness applied, painted anew only when the
/// filters or the object's content have changed. A new brightness costs one pass over the pixels.
class EffectLayer {
public:
    /// The density at which to draw the content of an object that is seen through `transform`.
    double densityFor(const Matrix& transform) { return rasterDensity_.follow(transform); }

    /// `content` was drawn with its own space scaled by `density`. The texture lies in that own
    /// space, and has no bitmap when there is nothing to show.
    const Texture& render(DrawList content, double density, std::span<const Filter> filters,
                          double brightness);

private:
    void paintFiltered();
    void applyBrightness(double brightness);

    RasterDensity rasterDensity_;
    DrawList content_;
    double density_ = 0;
    std::vector<Filter> filters_;
    Texture filtered_;
    /// What `brightened_` shows; 0 while it is out of date.
    double brightness_ = 0;
    std::shared_ptr<Bitmap> brightPixels_;
    Texture brightened_;
};

}  // namespace platform
