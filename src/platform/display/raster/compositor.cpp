/*
 * Composites draw items into a pixel buffer on the CPU with Pixman, within the areas given to the
 * constructor. For each item, draw finds the box of target pixels it may reach, builds a source
 * image whose origin is that box's corner, and blends it through an optional alpha mask. Bitmaps
 * are cropped, halved while they are shrunk much, tinted and then read through the inverse of the
 * item's transform. Upright items are blended in one call, turned ones row by row.
 */
#include "platform/display/raster/compositor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/display/raster/canvas.h"
#include "platform/display/raster/halving.h"

namespace platform {
namespace {

// Wraps the pixels without copying them, so they must outlive the image. Pixman counts the stride
// in bytes, hence the multiplication.
PixmanImage imageOver(const std::uint32_t* pixels, int width, int height, int stride) {
    // Pixman has one type for the images that it reads and those that it writes.
    return PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height,
                                                const_cast<std::uint32_t*>(pixels),
                                                stride * static_cast<int>(sizeof *pixels)));
}

PixmanImage solid(Color color) {
    const Channels parts(color);
    const auto level = [&](double part) {
        // Rounds to 8 bits after premultiplying, then widens to 16 by repeating the byte: 0.5 at
        // full alpha becomes 0x80 and then 0x8080, and 0xFF becomes 0xFFFF.
        return static_cast<std::uint16_t>(std::lround(part * parts.alpha * 0xFF) * 0x101);
    };
    const pixman_color_t premultiplied{level(parts.red), level(parts.green), level(parts.blue),
                                       level(1)};
    return PixmanImage(pixman_image_create_solid_fill(&premultiplied));
}

PixmanImage copyOf(pixman_image_t* image, pixman_image_t* mask, int width, int height) {
    // The new pixels need no clearing, since the SRC operation below overwrites them all.
    PixmanImage copy(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, width, height, nullptr, 0));
    pixman_image_composite32(PIXMAN_OP_SRC, image, mask, copy.get(), 0, 0, 0, 0, 0, 0, width,
                             height);
    return copy;
}

/// Makes the image be read through the map. False when the map is beyond Pixman's range.
bool sampleThrough(pixman_image_t* image, const Matrix& map) {
    // Pixman takes the matrix by rows, so x is computed from a, c and tx, and y from b, d and ty.
    const pixman_f_transform exact{{{map.a, map.c, map.tx}, {map.b, map.d, map.ty}, {0, 0, 1}}};
    pixman_transform_t fixed;
    if (!std::isfinite(map.a + map.b + map.c + map.d + map.tx + map.ty) ||
        !pixman_transform_from_pixman_f_transform(&fixed, &exact)) {
        return false;
    }
    // Pixman itself drops the smoothing where the map only moves by whole pixels.
    pixman_image_set_transform(image, &fixed);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Samples beyond the border repeat the edge pixels; otherwise smoothing would mix in clear
    // ones and fade the edges.
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
    return true;
}

/// Halves the image, and adjusts the map that leads into it.
void halve(PixmanImage& image, Matrix& toImage) {
    const int width = pixman_image_get_width(image.get());
    const int height = pixman_image_get_height(image.get());
    // The scale comes from the two sizes and is not assumed to be 0.5, so that the image fills its
    // copy from edge to edge.
    const auto halving =
        Matrix::scaling(1.0 * halfOf(width) / width, 1.0 * halfOf(height) / height);
    // Pixman maps from the result back to the source, so it needs the inverse, while toImage,
    // which leads into the image, gains the halving itself.
    sampleThrough(image.get(), halving.inverted());
    image = copyOf(image.get(), nullptr, halfOf(width), halfOf(height));
    toImage = toImage.then(halving);
}

PixmanImage tinted(pixman_image_t* image, Rgb tint) {
    const PixmanImage factors = solid({tint});
    // With component alpha, each channel is multiplied by its own factor instead of all by the
    // mask's alpha.
    pixman_image_set_component_alpha(factors.get(), true);
    return copyOf(image, factors.get(), pixman_image_get_width(image),
                  pixman_image_get_height(image));
}

/// The item's pixels as they appear from the corner of `box` on; null when there are none. The
/// image holds the source rectangle alone, so that its neighbours in an atlas cannot bleed in.
PixmanImage pixelsFor(const DrawItem& item, const PixelBox& box) {
    const Bitmap& bitmap = *item.bitmap;
    const PixelBox used = pixelsOf(item.source, {0, 0, bitmap.width(), bitmap.height()});
    if (used.x1 == used.x2 || used.y1 == used.y2) {
        return nullptr;
    }
    PixmanImage image = imageOver(&bitmap.pixels()[used.y1 * bitmap.width() + used.x1],
                                  used.x2 - used.x1, used.y2 - used.y1, bitmap.width());
    // Leads from a pixel of the box to the target, from there into the item's space, and then into
    // the cropped image. The last step keeps fractions: a source starting at 10.5 in a crop
    // starting at 10 is shifted by 0.5.
    Matrix toImage =
        Matrix::translation(box.x1, box.y1)
            .then(item.state.transform.inverted())
            .then(Matrix::translation(item.source.x - used.x1, item.source.y - used.y1));
    // Bilinear smoothing reads only four neighbouring pixels, so a strong reduction in one step
    // would skip pixels and flicker.
    for (int left = halvingsFor(item); left > 0; --left) {
        halve(image, toImage);
    }
    if (item.color != kWhite) {
        image = tinted(image.get(), item.color);
    }
    return sampleThrough(image.get(), toImage) ? std::move(image) : nullptr;
}

pixman_op_t operatorFor(BlendMode blend) {
    switch (blend) {
        case BlendMode::Add:
            return PIXMAN_OP_ADD;
        case BlendMode::Multiply:
            return PIXMAN_OP_MULTIPLY;
        default:
            return PIXMAN_OP_OVER;
    }
}

/// The pixels of one row of `box` that a turned item covers.
PixelBox rowOf(const DrawItem& item, const PixelBox& box, int row) {
    const Matrix& map = item.state.transform;
    const double width = item.source.width;
    const double height = item.source.height;
    const std::array corners{map.apply(Point{0, 0}), map.apply(Point{width, 0}),
                             map.apply(Point{width, height}), map.apply(Point{0, height})};
    // A row is tested at the height of its pixel centres.
    const double y = row + 0.5;
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    Point from = corners.back();
    for (const Point to : corners) {
        // Counting a corner on one side only keeps a crossing there from being missed or doubled.
        // An edge from (0, 0) to (4, 8) crosses y = 2.5 at x = 1.25.
        if ((from.y < y) != (to.y < y)) {
            const double x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        from = to;
    }
    const int first = pixelAfter(left, box.x1, box.x2);
    return {first, row, pixelAfter(right, first, box.x2), row + 1};
}

}  // namespace

Compositor::Compositor(const PixelBuffer& target, std::span<const Rect> areas)
    : limits_{0, 0, target.width, target.height},
      region_(areas, limits_),
      target_(imageOver(target.pixels, target.width, target.height, target.stride)) {
    // The clip stays on the target, so fill and draw can pass whole boxes.
    region_.clip(target_.get());
}

void Compositor::fill(Rgb color) {
    pixman_image_composite32(PIXMAN_OP_SRC, solid({color}).get(), nullptr, target_.get(), 0, 0, 0,
                             0, 0, 0, limits_.x2, limits_.y2);
}

void Compositor::draw(const DrawItem& item) {
    const DrawState& state = item.state;
    const PixelBox box =
        pixelsOf(state.transform.apply(Rect{0, 0, item.source.width, item.source.height}),
                 state.clip ? pixelsOf(*state.clip, limits_) : limits_);
    if (!(state.alpha > 0) || !region_.touches(box)) {
        return;
    }
    // A plain colour carries the item's alpha in its source; a bitmap gets it from the mask below.
    const PixmanImage source =
        item.bitmap ? pixelsFor(item, box) : solid({item.color, state.alpha});
    // Nothing is drawn when the source rectangle holds no pixels or the transform is beyond
    // Pixman's range.
    if (!source) {
        return;
    }
    const PixmanImage mask =
        item.bitmap && state.alpha < 1 ? solid({kWhite, state.alpha}) : nullptr;
    const auto cover = [&](const PixelBox& part) {
        // The source starts at the box's corner, so a part at (14, 8) of a box at (10, 5) reads
        // from (4, 3).
        pixman_image_composite32(operatorFor(state.blend), source.get(), mask.get(), target_.get(),
                                 part.x1 - box.x1, part.y1 - box.y1, 0, 0, part.x1, part.y1,
                                 part.x2 - part.x1, part.y2 - part.y1);
    };
    // Without rotation or skew the item fills its box. Quarter turns also take the path by rows.
    if (state.transform.b == 0 && state.transform.c == 0) {
        cover(box);
        return;
    }
    // The box of a turned item includes corners that it does not cover, and the padded source
    // would smear its edge pixels into them.
    for (int row = box.y1; row < box.y2; ++row) {
        if (const PixelBox part = rowOf(item, box, row); region_.touches(part)) {
            cover(part);
        }
    }
}

}  // namespace platform
