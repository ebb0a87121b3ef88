#pragma once

#include <memory>

#include "platform/display/draw_list.h"

namespace platform {

class DisplayObject;

/// Draws the list over what the bitmap holds, smoothed, without a GPU.
void paint(const DrawList& list, Bitmap& target);

/// Draws an object's content, mapped from its own space by `transform`. The object's own position,
/// scale, rotation, alpha and visibility play no part; it need not be on a stage.
void paint(const DisplayObject& object, Bitmap& target, const Matrix& transform = {});

/// Draws one bitmap into another.
void paint(std::shared_ptr<const Bitmap> source, Bitmap& target, const Matrix& transform = {});

/// A copy of the smallest part that holds every pixel that is not clear; a clear bitmap of 1 by 1
/// when there is none.
std::shared_ptr<Bitmap> trimmed(const Bitmap& bitmap);

}  // namespace platform
