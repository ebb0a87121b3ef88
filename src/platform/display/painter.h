#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/draw_list.h"

namespace platform {

class DisplayObject;

/// Pixels that someone else owns, in the format of `Bitmap`.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// Pixels, not bytes, from one row to the next.
    int stride = 0;
};

/// Replaces those areas of the buffer by the list drawn over opaque black. An area comes out the
/// same as in a painting of the whole.
void paint(const DrawList& list, const PixelBuffer& target, std::span<const Rect> areas);

/// Where the pictures of two lists may differ within a target of that size: rectangles of whole
/// pixels that do not overlap, and none when the lists are equal.
std::vector<Rect> damagedAreas(const DrawList& before, const DrawList& after, int width,
                               int height);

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
