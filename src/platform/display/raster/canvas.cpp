/*
 * Connects bitmaps and colours to Cairo, which draws straight into the bitmap's own pixels.
 */
#include "platform/display/raster/canvas.h"

#include <algorithm>

namespace platform {

CairoContext canvasOn(Bitmap& bitmap) {
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.editPixels().data()), CAIRO_FORMAT_ARGB32,
            bitmap.width(), bitmap.height(),
            bitmap.width() * static_cast<int>(sizeof(std::uint32_t))));
    // The context holds its own reference to the surface, so the local handle may let go on
    // return.
    return CairoContext(cairo_create(surface.get()));
}

// An alpha that is negative or not a number becomes 0, and one above 1 becomes 1.
Channels::Channels(Color color)
    : red((color.rgb >> 16 & 0xFF) / 255.0),
      green((color.rgb >> 8 & 0xFF) / 255.0),
      blue((color.rgb & 0xFF) / 255.0),
      alpha(color.alpha > 0 ? std::min(color.alpha, 1.0) : 0) {}

void setSource(cairo_t* canvas, Color color) {
    const Channels parts(color);
    cairo_set_source_rgba(canvas, parts.red, parts.green, parts.blue, parts.alpha);
}

}  // namespace platform
