#pragma once

#include <memory>

#include "platform/display/display_object.h"
#include "platform/display/painter.h"

namespace platform {

/// What the object adds to a frame, seen at that scale.
inline DrawList listOf(const DisplayObject& object, double scale = 1) {
    DrawList list;
    object.render(list, {.transform = Matrix::scaling(scale, scale)});
    return list;
}

inline std::shared_ptr<Bitmap> pictureOf(const DrawList& list, int width, int height) {
    auto picture = std::make_shared<Bitmap>(width, height);
    paint(list, *picture);
    return picture;
}

inline int alphaAt(const Bitmap& picture, int x, int y) {
    return static_cast<int>(picture.pixel(x, y) >> 24);
}

/// The rectangle around the pixels that are at least half opaque.
inline Rect inkOf(const Bitmap& picture) {
    Rect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (alphaAt(picture, x, y) >= 0x80) {
                ink = ink.united({1.0 * x, 1.0 * y, 1, 1});
            }
        }
    }
    return ink;
}

}  // namespace platform
