/*
 * Makes a texture of a whole bitmap, whose size in points is its pixels divided by the density.
 */
#include "platform/display/texture.h"

namespace platform {

Texture Texture::fromBitmap(std::shared_ptr<const Bitmap> bitmap, double density) {
    if (!bitmap) {
        return {};
    }
    // Read here because the pointer is moved away below.
    const double width = bitmap->width();
    const double height = bitmap->height();
    return {.bitmap = std::move(bitmap),
            .region = {0, 0, width, height},
            .width = width / density,
            .height = height / density,
            .density = density};
}

}  // namespace platform
