/*
 * Stores both new dimensions before raising RESIZE, so that listeners read the final size.
 */
#include "platform/display/stage.h"

namespace platform {

void Stage::setStageSize(double width, double height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        dispatchEvent(RESIZE);
    }
}

}  // namespace platform
