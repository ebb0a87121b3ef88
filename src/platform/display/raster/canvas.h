#pragma once

#include <cairo.h>

#include "platform/core/bitmap.h"
#include "platform/display/color.h"
#include "platform/display/raster/handle.h"

namespace platform {

using Canvas = Handle<cairo_t, cairo_destroy>;

/// A Cairo context that draws into the bitmap, which must outlive it.
Canvas canvasOn(Bitmap& bitmap);

/// A colour's parts, each from 0 to 1 and not premultiplied.
struct Channels {
    explicit Channels(Color color);

    double red;
    double green;
    double blue;
    double alpha;
};

void setSource(cairo_t* canvas, Color color);

}  // namespace platform
