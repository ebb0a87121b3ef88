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

KelvarixBusySprite::KelvarixBusySprite(const Stage& covered) {
    // Not the bounds of its content: what waits off the screen would pull the spinner after it.
    const double width = covered.stageWidth();
    const double height = covered.stageHeight();
    fadeIn(*add<Quad>(width, height, kBlack), kShadeAlpha);
    fadeIn(*add<Spinner>(width, height), kSpinnerAlpha);
}

}  // namespace addons
