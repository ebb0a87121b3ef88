#pragma once

#include "platform/display/color.h"

namespace platform {

/// A blurred copy of an object's outline in one colour, drawn behind it: a drop shadow, or at
/// distance 0 a glow. Lengths are in the object's own points.
struct Filter {
    double distance = 0;
    /// Degrees, clockwise from the right.
    double angle = 45;
    Color color;
    double blur = 4;
    double strength = 1;

    bool operator==(const Filter&) const = default;
};

}  // namespace platform
