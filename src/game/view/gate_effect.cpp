/*
 * Runs the curtain as a chain of callbacks that init starts: a fade to black of 0.5 s, a hold of
 * 200 ms and a fade back of 0.5 s, about 1.2 s in all, after which the object destroys itself.
 */
#include "game/view/gate_effect.h"

#include "game/core/events/game_events.h"
#include "game/data/constants.h"
#include "platform/core/scheduler.h"
#include "platform/display/quad.h"
#include "platform/tween/tweener.h"

using namespace platform;

namespace game {

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kDarkMs = 200;

}  // namespace

void GateEffect::init() {
    touchable = false;
    blurBack_ = add<Quad>(kDesignWidth, kDesignHeight, kBlack);
    blurBack_->alpha = 0;
    fadeTo(1, {this, &GateEffect::onDark});
}

void GateEffect::fadeTo(double goal, Callback<> onComplete) {
    tweens().to(*blurBack_, {.alpha = goal},
                {.time = kFadeSeconds, .ease = Ease::Linear, .onComplete = std::move(onComplete)});
}

void GateEffect::onDark() {
    // Scheduled before the event goes out, so the lift is already due whatever the listeners do.
    scheduler().after(kDarkMs, {this, &GateEffect::lift});
    dispatchEvent(GameEvents(GameEvents::GATE_FINISH));
}

void GateEffect::lift() {
    fadeTo(0, {this, &GateEffect::onClear});
}

void GateEffect::onClear() {
    dispatchEvent(GameEvents(GameEvents::CLEAR_AFTER_GATE));
    // Comes after the event, which is raised on this object.
    destroy();
}

}  // namespace game
