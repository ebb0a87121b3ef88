#pragma once

#include "platform/display/stage.h"

namespace platform {

/// `ShowAll` keeps the size that the stage has and scales it to fit the screen, proportions kept.
enum class ScaleMode { NoScale, ShowAll };
enum class StageAlign { TopLeft, Center };
enum class DisplayState { Normal, FullScreen };

/// The runtime's own stage: it lies above the renderer's picture and, unscaled, is measured in
/// screen pixels. Its objects hear `PointerEvent`s and `KeyEvent`s; what they do not cover goes to
/// the renderer's stage as touches. Its first child is the application's root.
class RuntimeStage final : public Stage {
public:
    /// Raised when the display state has changed.
    static constexpr std::string_view FULL_SCREEN = "full_screen";
    /// Raised on an object when it gets the keyboard, and when it loses it.
    static constexpr std::string_view FOCUS_IN = "focus_in";
    static constexpr std::string_view FOCUS_OUT = "focus_out";

    /// Has the size of the device's screen.
    RuntimeStage();

    /// Frames a second, for both stages.
    double frameRate = 60;
    StageAlign align = StageAlign::TopLeft;

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    DisplayState displayState() const { return displayState_; }
    void setDisplayState(DisplayState state);

    /// The object that has the keyboard; null too once that object is hidden or off the stage.
    DisplayObject* focus() const;
    void setFocus(DisplayObject* object);

    /// The area that the host shows the stage in. Only the host sets it.
    const Rect& screen() const { return screen_; }
    void resizeScreen(int width, int height);

    Matrix toScreen() const override;

private:
    Rect screen_;
    ScaleMode scaleMode_ = ScaleMode::NoScale;
    DisplayState displayState_ = DisplayState::Normal;
    Weak<DisplayObject> focus_;
};

RuntimeStage& runtimeStage();

}  // namespace platform
