#include "platform/display/raster/pixel_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/display/raster/canvas.h"
#include "platform/display/raster/pixel_grid.h"

namespace platform {
namespace {

/// Three box blurs in a row cannot be told from a Gaussian one.
constexpr int kBlurPasses = 3;
constexpr double kMaxBoxRadius = 100;

using Plane = std::vector<std::uint8_t>;

/// The radius at which the passes together have a standard deviation of half the filter's blur.
int boxRadius(const Filter& filter, double density) {
    const double deviation = filter.blur * density / 2;
    return static_cast<int>(
        limited(std::round(std::hypot(deviation, 0.5) - 0.5), 0, kMaxBoxRadius));
}

/// Sets each value of `out` to the mean around it in `in`, which has `radius` more at both ends.
void boxBlur(const std::uint8_t* in, std::uint8_t* out, int length, int radius) {
    constexpr int kShift = 22;
    const std::uint32_t share = (1U << kShift) / (2 * radius + 1);
    std::uint32_t sum = 0;
    for (int i = -radius; i < radius; ++i) {
        sum += in[i];
    }
    for (int i = 0; i < length; ++i) {
        sum += in[i + radius];
        out[i] = static_cast<std::uint8_t>((sum * share + (1U << (kShift - 1))) >> kShift);
        sum -= in[i - radius];
    }
}

/// Blurs each row and makes it a column, so that doing it twice blurs both ways.
Plane blurredAndTurned(const Plane& plane, int width, int height, int radius) {
    Plane turned(plane.size());
    Plane row(width + 2 * radius);
    Plane spare(row.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(&plane[y * width], width, &row[radius]);
        for (int pass = 0; pass < kBlurPasses; ++pass) {
            boxBlur(&row[radius], &spare[radius], width, radius);
            row.swap(spare);
        }
        for (int x = 0; x < width; ++x) {
            turned[x * height + y] = row[radius + x];
        }
    }
    return turned;
}

/// The shadow's pixel for each level of coverage.
std::array<std::uint32_t, 256> shadesOf(const Filter& filter) {
    const Channels color(filter.color);
    std::array<std::uint32_t, 256> shades{};
    for (int level = 0; level < std::ssize(shades); ++level) {
        const double alpha = limited(level * filter.strength, 0, 0xFF) * color.alpha;
        const auto part = [alpha](double share) {
            return static_cast<std::uint32_t>(std::lround(share * alpha));
        };
        shades[level] =
            part(1) << 24 | part(color.red) << 16 | part(color.green) << 8 | part(color.blue);
    }
    return shades;
}

/// Multiplies the three colour bytes by `factor` / 256, and drops the alpha.
std::uint32_t scaledColor(std::uint32_t pixel, std::uint32_t factor) {
    return ((pixel & 0xFF00FF) * factor >> 8 & 0xFF00FF) |
           ((pixel & 0xFF00) * factor >> 8 & 0xFF00);
}

}  // namespace

int blurReach(const Filter& filter, double density) {
    return kBlurPasses * boxRadius(filter, density);
}

std::shared_ptr<Bitmap> shadowOf(const Bitmap& picture, const Filter& filter, double density) {
    const int width = picture.width();
    const int height = picture.height();
    Plane coverage(picture.pixels().size());
    std::ranges::transform(picture.pixels(), coverage.begin(),
                           [](std::uint32_t pixel) { return pixel >> 24; });
    if (const int radius = boxRadius(filter, density); radius > 0) {
        coverage = blurredAndTurned(coverage, width, height, radius);
        coverage = blurredAndTurned(coverage, height, width, radius);
    }
    auto shadow = std::make_shared<Bitmap>(width, height);
    std::ranges::transform(
        coverage, shadow->editPixels().begin(),
        [shades = shadesOf(filter)](std::uint8_t level) { return shades[level]; });
    return shadow;
}

void brighten(const Bitmap& picture, double brightness, Bitmap& target) {
    const auto change = static_cast<std::uint32_t>(limited(std::abs(brightness), 0, 1) * 256);
    const std::uint32_t white = brightness > 0 ? 0x010101 : 0;
    std::ranges::transform(picture.pixels(), target.editPixels().begin(), [=](std::uint32_t pixel) {
        const std::uint32_t alpha = pixel >> 24;
        return alpha << 24 | (scaledColor(pixel, 256 - change) + (alpha * change >> 8) * white);
    });
}

}  // namespace platform
