/*
 * Runs a medal's toast as a chain of callbacks. activate() starts the fade-in, whose end calls
 * hold(); the timer started there calls fadeAway(), which starts the fade-out and raises CLOSE.
 */
#include "portal_engine/gui/achivment_element.h"

#include "platform/tween/tweener.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kPadding = 4;
constexpr double kFadeInSeconds = 0.5;
constexpr double kHoldMs = 1500;
constexpr double kFadeOutSeconds = 0.25;
constexpr double kGlideSeconds = 0.5;

}  // namespace

// The face is built from skin_ and medal_, not from the moved-from arguments, so both must stay
// declared before face_ in the class.
AchivmentElement::AchivmentElement(Sprite& layer, std::shared_ptr<Sprite> skin,
                                   std::shared_ptr<StructureAchivment> medal,
                                   std::shared_ptr<Sprite> picture)
    : skin_(std::move(skin)), medal_(std::move(medal)), face_(*skin_, *medal_, std::move(picture)) {
    skin_->visible = false;
    layer.addChild(skin_);
}

void AchivmentElement::activate(int slot) {
    if (Sprite* layer = skin_->parent()) {
        layer->addChild(skin_);
    }
    skin_->visible = true;
    skin_->alpha = 0;
    iniPosition(slot);
    tweens().to(*skin_, {.alpha = 1},
                {.time = kFadeInSeconds,
                 .ease = Ease::OutQuint,
                 .onComplete = {this, &AchivmentElement::hold}});
}

void AchivmentElement::iniPosition(int slot) {
    skin_->setPosition({kPadding, slotY(slot)});
}

void AchivmentElement::changePosition(int slot) {
    tweens().to(*skin_, {.y = slotY(slot)}, {.time = kGlideSeconds, .ease = Ease::OutQuint});
}

// Slots are stacked upwards, hence the minus sign. With a skin 50 high, slot 0 is at -54 and slot
// 1 at -108.
double AchivmentElement::slotY(int slot) const {
    return -(slot + 1) * (skin_->height() + kPadding);
}

void AchivmentElement::hold() {
    timer_.startOnce(kHoldMs, {this, &AchivmentElement::fadeAway});
}

void AchivmentElement::fadeAway() {
    tweens().to(*skin_, {.alpha = 0},
                {.time = kFadeOutSeconds,
                 .ease = Ease::OutQuint,
                 .onComplete = {this, [this] { skin_->visible = false; }}});
    // At this point the skin is still visible; it is hidden when the fade-out ends, 0.25 seconds
    // later.
    dispatchEvent(CLOSE);
}

}  // namespace portal_engine
