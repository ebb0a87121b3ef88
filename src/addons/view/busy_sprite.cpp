#include "addons/view/busy_sprite.h"

#include "addons/view/spinner.h"
#include "platform/display/quad.h"
#include "platform/display/stage.h"
#include "platform/tween/tweener.h"

namespace addons {

using namespace platform;

namespace {

constexpr double kDelayFrames = 5;
constexpr double kFadeFrames = 10;
constexpr double kShadeAlpha = 0.5;
constexpr double kSpinnerAlpha = 0.9;

void fadeIn(DisplayObject& object, double alpha) {
    object.alpha = 0;
    tweens().to(object, {.alpha = alpha},
                {.time = kFadeFrames, .delay = kDelayFrames, .useFrames = true});
}

}  // namespace

KelvarixBusySprite::KelvarixBusySprite(const Stage& measuredStage) {
    const Rect shown = measuredStage.localBounds();
    fadeIn(*add<Quad>(shown.width, shown.height, kBlack), kShadeAlpha);
    fadeIn(*add<Spinner>(shown.width, shown.height), kSpinnerAlpha);
}

}  // namespace addons
