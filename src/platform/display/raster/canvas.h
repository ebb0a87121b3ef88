#pragma once

#include <cairo.h>

#include "platform/core/bitmap.h"
#include "platform/core/handle.h"
#include "platform/display/color.h"

namespace platform {

using CairoContext = Handle<cairo_t, cairo_destroy>;

/// A Cairo context that draws into the bitmap, which must outlive it.
CairoContext canvasOn(Bitmap& bitmap);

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
