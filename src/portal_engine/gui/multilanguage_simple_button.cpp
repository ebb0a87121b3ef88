#include "portal_engine/gui/multilanguage_simple_button.h"

#include "platform/display/input/pointer_event.h"
#include "platform/display/runtime_stage.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr int kUpFrame = 1;
constexpr int kOverFrame = 2;
constexpr int kDownFrame = 3;

}  // namespace

MultilanguageSimpleButton::MultilanguageSimpleButton(std::shared_ptr<MovieClip> clip, int id)
    : clip_(std::move(clip)) {
    showState();
    clip_->touchable = true;
    clip_->touchChildren = false;
    clip_->handCursor = true;
    if (auto text = clip_->getChildByName<TextField>("txt")) {
        label_ = std::make_unique<MultilanguageTextField>(std::move(text), id);
    }
    clip_->addEventListener(PointerEvent::OVER, this, [this] { setOver(true); });
    clip_->addEventListener(PointerEvent::OUT, this, [this] { setOver(false); });
    clip_->addEventListener(PointerEvent::PRESS, this, &MultilanguageSimpleButton::press);
}

int MultilanguageSimpleButton::id() const {
    return label_ ? label_->id() : MultilanguageTextField::kNoPhrase;
}

void MultilanguageSimpleButton::setId(int id) {
    if (label_) {
        label_->setId(id);
    }
}

void MultilanguageSimpleButton::setOver(bool over) {
    over_ = over;
    showState();
}

void MultilanguageSimpleButton::press() {
    pressed_ = true;
    showState();
    EngineGlobal::stage().addEventListener(PointerEvent::RELEASE, this,
                                           &MultilanguageSimpleButton::release);
}

void MultilanguageSimpleButton::release() {
    EngineGlobal::stage().removeEventListeners(this);
    pressed_ = false;
    showState();
}

void MultilanguageSimpleButton::showState() {
    if (pressed_) {
        clip_->gotoAndStop(kDownFrame);
    } else {
        clip_->gotoAndStop(over_ ? kOverFrame : kUpFrame);
    }
}

}  // namespace portal_engine
