/*
 * Renders a scaled copy of a picture into a new bitmap and centres it in the box.
 */
#include "portal_engine/gui/thumbnail.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/display/image.h"
#include "platform/display/painter.h"

namespace portal_engine {

using namespace platform;

void Thumbnail::show(const std::shared_ptr<const Bitmap>& picture) {
    removeChildren();
    if (!picture) {
        return;
    }
    const double sourceWidth = picture->width();
    const double sourceHeight = picture->height();
    // The smaller ratio keeps the whole picture inside: 200 by 100 in a box of 50 by 50 gives
    // 0.25, a preview of 50 by 25 and a top offset of 13, rounded from 12.5.
    const double scale = std::min(box_.width / sourceWidth, box_.height / sourceHeight);
    // A bitmap has at least one pixel each way, however thin the picture.
    const auto preview = std::make_shared<Bitmap>(toInt32(roundHalfUp(sourceWidth * scale)),
                                                  toInt32(roundHalfUp(sourceHeight * scale)));
    // The factors come from the rounded size, so the picture fills the bitmap exactly.
    paint(picture, *preview,
          Matrix::scaling(preview->width() / sourceWidth, preview->height() / sourceHeight));
    add<Image>(Texture::fromBitmap(preview));
    setPosition({roundHalfUp((box_.width - preview->width()) / 2),
                 roundHalfUp((box_.height - preview->height()) / 2)});
}

}  // namespace portal_engine
