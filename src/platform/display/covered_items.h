#pragma once

#include "platform/display/draw_list.h"

namespace platform {

/// Leaves out of the list each item that one later, opaque item wholly covers. Such an item cannot
/// be seen, so it costs no drawing, and whatever it does counts as no change of the picture: a
/// spinner that turns under an opaque backdrop keeps no window awake.
///
/// An item covers when it is upright, fully opaque and blended normally, and every pixel of it is
/// opaque, including those next to it that smoothing may read; it covers the whole pixels of the
/// target that lie inside it, so the picture does not change by a single pixel.
void leaveOutCovered(DrawList& list);

}  // namespace platform
