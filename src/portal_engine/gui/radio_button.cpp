#include "portal_engine/gui/radio_button.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/display/input/pointer_event.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr int kOuterEndFrame = 1;
constexpr int kInnerEndFrame = 2;

}  // namespace

RadioButton::RadioButton(std::shared_ptr<MovieClip> clip, const Description& description,
                         double textMargin)
    : clip_(std::move(clip)),
      value_(description.value),
      textMargin_(textMargin),
      label_(clip_->child<TextField>("txt"), description.phrase, Align::Left) {
    if (description.phrase == MultilanguageTextField::kNoPhrase) {
        label_.setText(description.text);
    }
    setChecked(description.checked);
    layOut();
    label_.addEventListener(MultilanguageTextField::CHANGE_TEXT, this, &RadioButton::layOut);

    clip_->touchChildren = false;
    clip_->handCursor = true;
    clip_->addEventListener(PointerEvent::CLICK, this,
                            [this] { dispatchEvent(RadioButtonEvent::ON_CLICK, value_); });
}

bool RadioButton::sameValue(const Value& one, const Value& other) {
    const bool mixed = (one.isNumber() && other.isText()) || (one.isText() && other.isNumber());
    return mixed ? one.toNumber() == other.toNumber() : one == other;
}

void RadioButton::showEnd(std::string_view childName, bool outer) {
    clip_->child<MovieClip>(childName)->gotoAndStop(outer ? kOuterEndFrame : kInnerEndFrame);
    layOut();
}

void RadioButton::layOut() {
    const auto left = clip_->child("mc_left");
    const auto center = clip_->child("mc_center");
    const auto right = clip_->child("mc_right");
    TextField& text = label_.textfield();

    text.x = roundHalfUp(textMargin_);
    const double wanted = text.width() + 2 * textMargin_ - left->width() - right->width();
    center->setWidth(std::max(1.0, roundHalfUp(wanted)));
    left->x = 0;
    center->x = roundHalfUp(left->width());
    const double rightX = roundHalfUp(center->x + center->width());
    if (std::exchange(right->x, rightX) != rightX) {
        dispatchEvent(RadioButtonEvent::RESIZE_BUTTON);
    }
}

}  // namespace portal_engine
