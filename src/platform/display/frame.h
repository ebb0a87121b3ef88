#pragma once

#include "platform/display/draw_list.h"

namespace platform {

/// The time from one frame to the next at the stage's frame rate.
double frameIntervalMs();

/// Moves the clock on by `elapsedMs`, running the timers that fall due, and then runs one frame:
/// frame delays, tweens, the runtime's stage and the renderer, in this order.
void runFrame(double elapsedMs);

/// Replaces `list` by the picture of the whole screen, mapped from screen pixels by `toTarget`.
/// What opaque items wholly cover is left out.
void buildDrawList(DrawList& list, const Matrix& toTarget = {});

}  // namespace platform
