#pragma once

#include "platform/core/bitmap.h"
#include "platform/display/color.h"

namespace addons {

/// Takes colours apart and puts them together.
struct ColorChannels {
    static constexpr unsigned extractRed(platform::Rgb color) { return color >> 16 & 0xFF; }
    static constexpr unsigned extractGreen(platform::Rgb color) { return color >> 8 & 0xFF; }
    static constexpr unsigned extractBlue(platform::Rgb color) { return color & 0xFF; }
    static constexpr platform::Rgb combineRGB(unsigned red, unsigned green, unsigned blue) {
        return red << 16 | green << 8 | blue;
    }

    /// The average of 25 pixels on a grid of 5 by 5.
    static platform::Rgb getColorAverage(const platform::Bitmap& bitmap);
};

/// A walk from one colour to another in equal steps.
class BarTint : private ColorChannels {
public:
    /// Replaces a walk that is under way.
    void start(platform::Rgb from, platform::Rgb to);
    bool walking() const { return stepsLeft_ > 0; }
    /// Takes one step and gives the colour reached.
    platform::Rgb step();

private:
    platform::Rgb from_ = platform::kBlack;
    platform::Rgb to_ = platform::kBlack;
    unsigned stepsLeft_ = 0;
};

}  // namespace addons
