#pragma once

#include <string>

#include "platform/display/sprite.h"
#include "platform/display/text/text_format.h"

namespace platform {

class Image;
class TextField;
class TouchEvent;

/// A push button of the renderer's stage, with a centred label that shrinks to fit.
class Button : public Sprite {
public:
    /// Bubbles from the button when a touch that began on it ends on or near it.
    static constexpr std::string_view TRIGGERED = "triggered";

    /// Without a down state the button shrinks by `scaleWhenDown` while it is pressed.
    explicit Button(Texture upState, std::string_view text = {}, Texture downState = {});

    double scaleWhenDown = 0.9;

    void setUpState(Texture texture);
    /// Without one, a disabled button shows its up state half transparent.
    void setDisabledState(Texture texture);

    /// A disabled button raises nothing, but still keeps touches from what lies under it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void setText(std::string_view text);
    /// The format's alignment is not used.
    void setTextFormat(TextFormat format);

private:
    void onTouch(const TouchEvent& event);
    void showState();
    TextField& label();

    Texture upState_;
    Texture downState_;
    Texture disabledState_;
    std::shared_ptr<Sprite> contents_;
    std::shared_ptr<Image> face_;
    std::shared_ptr<TextField> label_;
    bool enabled_ = true;
    bool down_ = false;
};

}  // namespace platform
