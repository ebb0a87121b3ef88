#include "platform/display/button.h"

#include "platform/display/image.h"
#include "platform/display/input/touch_event.h"
#include "platform/display/text/text_field.h"

namespace platform {
namespace {

/// How far a finger may stray from the button and still press it.
constexpr double kReach = 50;
constexpr double kDisabledAlpha = 0.5;
/// The share of the width, on either side, that the label leaves to the button's rim.
constexpr double kLabelMargin = 0.06;

}  // namespace

Button::Button(Texture upState, std::string_view text, Texture downState)
    : upState_(std::move(upState)),
      downState_(std::move(downState)),
      contents_(add<Sprite>()),
      face_(contents_->add<Image>()) {
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
    showState();
    if (!text.empty()) {
        setText(text);
    }
}

void Button::setUpState(Texture texture) {
    upState_ = std::move(texture);
    showState();
}

void Button::setDisabledState(Texture texture) {
    disabledState_ = std::move(texture);
    showState();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    down_ = false;
    showState();
}

void Button::setText(std::string_view text) {
    label().setText(text);
}

void Button::setTextFormat(TextFormat format) {
    format.align = Align::Center;
    format.verticalAlign = VerticalAlign::Center;
    label().format = std::move(format);
}

void Button::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    const Rect reach{-kReach, -kReach, upState_.width + 2 * kReach, upState_.height + 2 * kReach};
    const bool held = down_ && reach.contains(touch.location(*this));
    const bool ended = touch.phase == TouchPhase::Ended;

    down_ = enabled_ && !ended && (held || touch.phase == TouchPhase::Began);
    showState();
    if (held && ended) {
        dispatchEvent(Event(TRIGGERED, {}, true));
    }
}

void Button::showState() {
    const Texture& wanted = !enabled_ ? disabledState_ : down_ ? downState_ : upState_;
    const bool improvised = !wanted.bitmap;
    face_->texture = improvised ? upState_ : wanted;
    handCursor = enabled_;

    const double scale = down_ && improvised ? scaleWhenDown : 1;
    contents_->alpha = !enabled_ && improvised ? kDisabledAlpha : 1;
    contents_->setScale(scale);
    contents_->setPosition({upState_.width * (1 - scale) / 2, upState_.height * (1 - scale) / 2});
}

TextField& Button::label() {
    if (!label_) {
        const double margin = upState_.width * kLabelMargin;
        label_ = contents_->add<TextField>(
            upState_.width - 2 * margin, upState_.height, "",
            TextFormat{.align = Align::Center, .verticalAlign = VerticalAlign::Center});
        label_->x = margin;
        label_->autoScale = true;
        label_->touchable = false;
    }
    return *label_;
}

}  // namespace platform
