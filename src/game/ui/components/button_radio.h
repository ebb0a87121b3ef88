#pragma once

#include "platform/display/frame_clip.h"

namespace game {

/// A two-frame toggle, "on" first. It reacts to no touch by itself: its screen switches it.
class ButtonRadio final : public platform::FrameClip {
public:
    using FrameClip::FrameClip;

    bool included() const { return included_; }
    void setIncluded(bool included) {
        included_ = included;
        setCurrentFrame(included ? 0 : 1);
    }

private:
    bool included_ = false;
};

}  // namespace game
