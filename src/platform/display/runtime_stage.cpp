/*
 * Fits the stage to the screen and keeps the display state and the keyboard focus. A new screen
 * size passes through `setScaleMode`, which resizes the stage only when it is unscaled; otherwise
 * `toScreen` makes up the difference with a scale. Changes of state and focus are stored first and
 * then announced by events.
 */
#include "platform/display/runtime_stage.h"

#include <algorithm>

#include "platform/core/device.h"
#include "platform/core/run.h"

namespace platform {
namespace {

bool isShownOn(const DisplayObject& object, const Stage& stage) {
    return &object == &stage ||
           (object.shown() && object.parent() && isShownOn(*object.parent(), stage));
}

}  // namespace

RuntimeStage::RuntimeStage() {
    resizeScreen(device().screenWidth, device().screenHeight);
}

void RuntimeStage::setScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    if (mode == ScaleMode::NoScale) {
        setStageSize(screen_.width, screen_.height);
    }
}

void RuntimeStage::setDisplayState(DisplayState state) {
    if (std::exchange(displayState_, state) != state) {
        dispatchEvent(FULL_SCREEN);
    }
}

DisplayObject* RuntimeStage::focus() const {
    // The reference stays when its object is hidden, so showing the object again brings the focus
    // back.
    return focus_ && isShownOn(*focus_, *this) ? focus_.get() : nullptr;
}

void RuntimeStage::setFocus(DisplayObject* object) {
    if (focus_.get() == object) {
        return;
    }
    if (const auto former = std::exchange(focus_, object)) {
        former->dispatchEvent(FOCUS_OUT);
    }
    if (focus_) {
        focus_->dispatchEvent(FOCUS_IN);
    }
}

void RuntimeStage::resizeScreen(int width, int height) {
    screen_ = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    setScaleMode(scaleMode_);
}

Matrix RuntimeStage::toScreen() const {
    if (scaleMode_ == ScaleMode::NoScale || stageWidth() <= 0 || stageHeight() <= 0) {
        return {};
    }
    // A 400 by 300 stage on a 1000 by 600 screen gets the smaller scale, 2, and when centred
    // starts at x 100.
    const double scale = std::min(screen_.width / stageWidth(), screen_.height / stageHeight());
    Matrix fit = Matrix::scaling(scale, scale);
    if (align == StageAlign::Center) {
        fit.tx = (screen_.width - stageWidth() * scale) / 2;
        fit.ty = (screen_.height - stageHeight() * scale) / 2;
    }
    return fit;
}

RuntimeStage& runtimeStage() {
    return perRun<RuntimeStage>();
}

}  // namespace platform
