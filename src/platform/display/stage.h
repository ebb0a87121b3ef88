#pragma once

#include "platform/display/sprite.h"

namespace platform {

/// The root of a display tree. "Global" points are points of the stage.
class Stage : public Sprite {
public:
    /// Raised on the stage alone, once a frame; the value is the seconds since the frame before.
    static constexpr std::string_view ENTER_FRAME = "enter_frame";
    static constexpr std::string_view RESIZE = "resize";

    Stage() { stage_ = this; }

    /// What shows where no child does.
    Rgb color = kBlack;

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    /// Raises RESIZE when the size changes.
    void setStageSize(double width, double height);

    /// From the stage's points to the screen's pixels.
    virtual Matrix toScreen() const = 0;

private:
    double width_ = 0;
    double height_ = 0;
};

}  // namespace platform
