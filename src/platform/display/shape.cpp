#include "platform/display/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/raster/canvas.h"

namespace platform {
namespace {

constexpr double kMaxRasterSide = 2048;
/// The pixel that is stretched, and one to each side of it for a GPU's smoothing to read.
constexpr double kMiddlePixels = 3;

/// A stretch of the raster along one axis, and the stretch of the shape that it fills; in pixels.
struct Slice {
    double source;
    double sourceLength;
    double start;
    double length;
};

/// How one axis of a shape is rasterised: whole, or as two ends and a middle that is stretched.
struct Axis {
    double length;
    /// Of each end, with its corners and its stroke.
    double end;
    bool uniform;

    bool sliced() const { return uniform && length > 2 * end + kMiddlePixels; }

    double rasterLength() const { return sliced() ? 2 * end + kMiddlePixels : std::ceil(length); }

    std::vector<Slice> slices() const {
        if (!sliced()) {
            return {{0, rasterLength(), 0, length}};
        }
        return {{0, end, 0, end},
                {end + 1, 1, end, length - 2 * end},
                {end + kMiddlePixels, end, length - end, end}};
    }
};

bool isSquareCut(const ShapeStyle& style) {
    return !(style.radius > 0) && !(style.strokeWidth > 0);
}

/// The shape's lengths in pixels.
struct Measures {
    Measures(const ShapeStyle& style, double density)
        : radius(limited(style.radius, 0, std::min(style.width, style.height) / 2) * density),
          stroke(limited(style.strokeWidth, 0, std::min(style.width, style.height) / 2) * density) {
        // An outline is sharp only on whole pixels; without one the exact size avoids seams.
        const auto pixels = [&](double points) {
            return isSquareCut(style) ? points * density
                                      : std::max(1.0, std::round(points * density));
        };
        const double end = std::ceil(std::max(radius, stroke));
        across = {pixels(style.width), end, true};
        down = {pixels(style.height), end, !style.fillBottom};
    }

    double radius;
    double stroke;
    Axis across;
    Axis down;
};

/// Lowers the density where the raster would be too large.
double affordableDensity(const ShapeStyle& style, double density) {
    const Measures measures(style, density);
    const double side = std::max(measures.across.rasterLength(), measures.down.rasterLength());
    return density * std::min(1.0, kMaxRasterSide / side);
}

void addOutline(cairo_t* canvas, const Rect& area, double radius) {
    if (area.empty()) {
        return;
    }
    constexpr double kQuarter = std::numbers::pi / 2;
    const double r = limited(radius, 0, std::min(area.width, area.height) / 2);
    cairo_new_sub_path(canvas);
    cairo_arc(canvas, area.right() - r, area.bottom() - r, r, 0, kQuarter);
    cairo_arc(canvas, area.x + r, area.bottom() - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(canvas, area.x + r, area.y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(canvas, area.right() - r, area.y + r, r, 3 * kQuarter, 4 * kQuarter);
    cairo_close_path(canvas);
}

void paintFill(cairo_t* canvas, const ShapeStyle& style, double height) {
    const Handle<cairo_pattern_t, cairo_pattern_destroy> gradient(
        cairo_pattern_create_linear(0, 0, 0, height));
    const auto addStop = [&](double place, const Channels& color) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), place, color.red, color.green, color.blue,
                                          color.alpha);
    };
    addStop(0, Channels(style.fill));
    addStop(1, Channels(style.fillBottom.value_or(style.fill)));
    cairo_set_source(canvas, gradient.get());
    cairo_paint(canvas);
}

std::shared_ptr<Bitmap> rasterise(const ShapeStyle& style, const Measures& measures) {
    const Rect area{0, 0, measures.across.rasterLength(), measures.down.rasterLength()};
    auto bitmap =
        std::make_shared<Bitmap>(static_cast<int>(area.width), static_cast<int>(area.height));
    const CairoContext owner = canvasOn(*bitmap);
    cairo_t* canvas = owner.get();
    paintFill(canvas, style, area.height);
    if (measures.stroke > 0) {
        cairo_set_fill_rule(canvas, CAIRO_FILL_RULE_EVEN_ODD);
        addOutline(canvas, area, 0);
        addOutline(canvas, grown(area, -measures.stroke), measures.radius - measures.stroke);
        setSource(canvas, style.stroke);
        cairo_fill(canvas);
    }
    // The corners are cut last and once, so that no fringe of the fill shows around the stroke.
    cairo_set_operator(canvas, CAIRO_OPERATOR_DEST_IN);
    addOutline(canvas, area, measures.radius);
    setSource(canvas, {});
    cairo_fill(canvas);
    return bitmap;
}

void drawSlice(DrawList& list, DrawState state, Texture texture, const Slice& column,
               const Slice& row) {
    if (column.length <= 0 || row.length <= 0) {
        return;
    }
    const Matrix placement{column.length / column.sourceLength,
                           0,
                           0,
                           row.length / row.sourceLength,
                           column.start,
                           row.start};
    state.transform = placement.then(state.transform);
    texture.region = {column.source, row.source, column.sourceLength, row.sourceLength};
    drawTexture(list, state, texture);
}

}  // namespace

void Shape::draw(DrawList& list, const DrawState& state) const {
    if (localBounds().empty() || !std::isfinite(style.width + style.height)) {
        return;
    }
    if (isSquareCut(style) && !style.fillBottom) {
        DrawState faded = state;
        faded.alpha *= style.fill.alpha;
        drawColor(list, faded, style.width, style.height, style.fill.rgb);
        return;
    }
    const double density = affordableDensity(style, density_.follow(state.transform));
    const Measures measures(style, density);
    if (raster_.style != style || raster_.density != density) {
        raster_ = {style, density, rasterise(style, measures)};
    }
    DrawState inPixels = isSquareCut(style) ? state : snapped(state, density);
    inPixels.transform = Matrix::scaling(1 / density, 1 / density).then(inPixels.transform);
    const Texture texture = Texture::fromBitmap(raster_.bitmap);
    for (const Slice& row : measures.down.slices()) {
        for (const Slice& column : measures.across.slices()) {
            drawSlice(list, inPixels, texture, column, row);
        }
    }
}

}  // namespace platform
