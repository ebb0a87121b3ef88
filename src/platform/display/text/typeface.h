#pragma once

#include <pango/pango.h>

#include "platform/core/handle.h"

namespace platform {

using Layout = Handle<PangoLayout, g_object_unref>;

/// Every text is shaped at this one size and scaled when it is drawn. Lines then break alike on
/// every display, and a new size loads no font.
inline constexpr double kShapingSize = 64;

/// An empty layout in the program's own typeface. The first one of a run loads the fonts.
Layout newLayout(bool bold);

}  // namespace platform
