/*
 * Fades a clip in and out over a dialog, switching its visibility around the fades.
 */
#include "portal_engine/gui/veil.h"

#include "platform/tween/tweener.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kFadeSeconds = 0.4;

}  // namespace

Veil::Veil(std::shared_ptr<Sprite> clip) : clip_(std::move(clip)) {
    clip_->alpha = 0;
    clip_->visible = false;
}

// The clip must already have a parent, as it is added to that parent again.
void Veil::lay() {
    clip_->parent()->addChild(clip_);
    clip_->visible = true;
    tweens().to(*clip_, {.alpha = 1}, {.time = kFadeSeconds, .ease = Ease::OutSine});
}

// Hiding waits for the fade's end; until then the clip stays visible.
void Veil::lift() {
    clip_->visible = true;
    tweens().to(*clip_, {.alpha = 0},
                {.time = kFadeSeconds,
                 .ease = Ease::OutSine,
                 .onComplete = {this, [this] { clip_->visible = false; }}});
}

}  // namespace portal_engine
