/*
 * Shows a frame by assigning its texture to the image; with no frames, even index 0 changes
 * nothing.
 */
#include "platform/display/frame_clip.h"

namespace platform {

FrameClip::FrameClip(Textures frames) : frames_(std::move(frames)) {
    setCurrentFrame(0);
}

void FrameClip::setCurrentFrame(int frame) {
    if (frame >= 0 && frame < numFrames()) {
        currentFrame_ = frame;
        texture = frames_[frame];
    }
}

}  // namespace platform
