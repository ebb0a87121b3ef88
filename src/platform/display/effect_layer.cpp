/*
 * Keeps the picture of a draw list with its shadows and brightness, worked out in two stages.
 * `render` compares content, density and filters with those of the last call and runs
 * `paintFiltered` only when they differ. `applyBrightness` then writes to a second bitmap, so the
 * filtered one stays intact as the source for the next brightness. The free functions measure the
 * area, shift the list to the bitmap's corner and lay the shadows beneath the content.
 */
#include "platform/display/effect_layer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/painter.h"
#include "platform/display/raster/pixel_effects.h"

namespace platform {
namespace {

/// Larger content is painted at a lower density.
constexpr double kMaxContentSide = 3072;
constexpr double kMaxShadowDistance = 256;

Rect boundsOf(const DrawList& list) {
    Rect bounds;
    for (const DrawItem& item : list) {
        bounds = bounds.united(item.bounds());
    }
    return bounds;
}

/// In whole pixels, so that a hard shadow stays hard.
Point shadowOffset(const Filter& filter, double density) {
    const double radians = filter.angle * kRadiansPerDegree;
    const double length =
        limited(filter.distance * density, -kMaxShadowDistance, kMaxShadowDistance);
    // Distance 4 at angle 90 and density 2 gives (0, 8), straight down.
    return {std::round(std::cos(radians) * length), std::round(std::sin(radians) * length)};
}

/// The pixels that content in `area` needs with its shadows, both before and after they are moved.
Rect withShadows(const Rect& area, std::span<const Filter> filters, double density) {
    Rect all = area;
    for (const Filter& filter : filters) {
        const Rect blurred = grown(area, blurReach(filter, density));
        const Point offset = shadowOffset(filter, density);
        all = all.united(blurred).united(Matrix::translation(offset.x, offset.y).apply(blurred));
    }
    return roundedOut(all);
}

DrawList mapped(DrawList list, const Matrix& map) {
    for (DrawItem& item : list) {
        item.state.transform = item.state.transform.then(map);
        if (item.state.clip) {
            // The clip is in target pixels like the result of the transform, so it has to move
            // along or it would cut at the old place.
            item.state.clip = map.apply(*item.state.clip);
        }
    }
    return list;
}

std::shared_ptr<Bitmap> overShadows(const std::shared_ptr<Bitmap>& picture,
                                    std::span<const Filter> filters, double density) {
    auto result = std::make_shared<Bitmap>(picture->width(), picture->height());
    // Runs backwards so that the first filter's shadow ends up above those of later filters, and
    // the picture above them all.
    for (auto filter = filters.rbegin(); filter != filters.rend(); ++filter) {
        const Point offset = shadowOffset(*filter, density);
        paint(shadowOf(*picture, *filter, density), *result,
              Matrix::translation(offset.x, offset.y));
    }
    paint(picture, *result);
    return result;
}

}  // namespace

const Texture& EffectLayer::render(DrawList content, double density,
                                   std::span<const Filter> filters, double brightness) {
    if (content != content_ || density != density_ || !std::ranges::equal(filters, filters_)) {
        content_ = std::move(content);
        density_ = density;
        filters_.assign(filters.begin(), filters.end());
        paintFiltered();
    }
    // Brightness 0 leaves the bright copy and `brightness_` alone, so a return to the earlier
    // value needs no new pass.
    if (brightness == 0 || !filtered_.bitmap) {
        return filtered_;
    }
    if (brightness != brightness_) {
        applyBrightness(brightness);
    }
    return brightened_;
}

void EffectLayer::paintFiltered() {
    filtered_ = {};
    brightened_ = {};
    brightPixels_.reset();
    // `render` never compares 0 with this field, so the next brightness is sure to be applied to
    // the new picture.
    brightness_ = 0;
    const Rect bounds = boundsOf(content_);
    if (bounds.empty() || !std::isfinite(bounds.right() + bounds.bottom())) {
        return;
    }
    // Content 6144 pixels wide gives 0.5, and density 2 becomes 1: fewer pixels, but the same size
    // in the object's space. Shadows are added after this limit.
    const double fit = std::min(1.0, kMaxContentSide / std::max(bounds.width, bounds.height));
    const Matrix fitting = Matrix::scaling(fit, fit);
    const double density = density_ * fit;
    const Rect area = withShadows(fitting.apply(bounds), filters_, density);

    auto picture =
        std::make_shared<Bitmap>(static_cast<int>(area.width), static_cast<int>(area.height));
    paint(mapped(content_, fitting.then(Matrix::translation(-area.x, -area.y))), *picture);
    if (!filters_.empty()) {
        picture = overShadows(picture, filters_, density);
    }
    filtered_ = Texture::fromBitmap(std::move(picture), density);
    filtered_.offset = {area.x / density, area.y / density};
}

void EffectLayer::applyBrightness(double brightness) {
    if (!brightPixels_) {
        brightPixels_ =
            std::make_shared<Bitmap>(filtered_.bitmap->width(), filtered_.bitmap->height());
        brightened_ = filtered_;
        brightened_.bitmap = brightPixels_;
    }
    brighten(*filtered_.bitmap, brightness, *brightPixels_);
    brightness_ = brightness;
}

}  // namespace platform
