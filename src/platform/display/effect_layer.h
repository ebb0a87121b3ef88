#pragma once

#include <span>

#include "platform/display/draw_list.h"
#include "platform/display/filter.h"

namespace platform {

/// The picture of an object with its filters and brightness applied, painted anew only when one of
/// them or the object's content has changed.
class EffectLayer {
public:
    /// `content` was drawn with its own space scaled by `density`. The texture lies in that own
    /// space.
    const Texture& render(DrawList content, double density, std::span<const Filter> filters,
                          double brightness);

private:
    Texture texture_;
};

/// The density at which to rasterise what is drawn through `transform`: sharp at rest, yet not a
/// new one on every frame of a change of scale.
double rasterDensity(const Matrix& transform);

}  // namespace platform
