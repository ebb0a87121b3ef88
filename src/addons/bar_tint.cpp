/*
 * Averages a picture's colour over a sparse grid and walks from one colour to another in 30 steps.
 * Call `step` only while `walking` is true, as the unsigned count would wrap below zero.
 */
#include "addons/bar_tint.h"

namespace addons {

using namespace platform;

namespace {

constexpr int kGridSide = 5;
constexpr unsigned kSamples = kGridSide * kGridSide;
constexpr unsigned kSteps = 30;

}  // namespace

Rgb ColorChannels::getColorAverage(const Bitmap& bitmap) {
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    for (int row = 0; row < kGridSide; ++row) {
        for (int column = 0; column < kGridSide; ++column) {
            // Takes the near corner of each cell: a width of 100 gives the columns 0, 20, 40, 60
            // and 80.
            const Rgb sample = bitmap.pixel(bitmap.width() * column / kGridSide,
                                            bitmap.height() * row / kGridSide);
            red += extractRed(sample);
            green += extractGreen(sample);
            blue += extractBlue(sample);
        }
    }
    return combineRGB(red / kSamples, green / kSamples, blue / kSamples);
}

void BarTint::start(Rgb from, Rgb to) {
    from_ = from;
    to_ = to;
    stepsLeft_ = kSteps;
}

Rgb BarTint::step() {
    --stepsLeft_;
    // Mixing from both ends avoids piling up rounding errors. A channel going from 0 to 60 is 2
    // after the first step and exactly 60 after the last.
    const auto mix = [this](unsigned (*channel)(Rgb)) {
        return (channel(from_) * stepsLeft_ + channel(to_) * (kSteps - stepsLeft_)) / kSteps;
    };
    return combineRGB(mix(extractRed), mix(extractGreen), mix(extractBlue));
}

}  // namespace addons
