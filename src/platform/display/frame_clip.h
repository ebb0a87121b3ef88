#pragma once

#include "platform/display/image.h"

namespace platform {

/// An image that shows one of several textures, counted from 0. It changes frame only when told to.
class FrameClip : public Image {
public:
    explicit FrameClip(Textures frames);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return currentFrame_; }
    /// A frame that does not exist changes nothing.
    void setCurrentFrame(int frame);

private:
    Textures frames_;
    int currentFrame_ = 0;
};

}  // namespace platform
