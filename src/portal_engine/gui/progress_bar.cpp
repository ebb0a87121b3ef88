#include "portal_engine/gui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/device.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kFull = 100;
constexpr double kTickMs = 1000.0 / 30;
constexpr double kBrowserFillMs = 10'000;
constexpr double kBrowserStep = kFull * kTickMs / kBrowserFillMs;
constexpr double kApplicationStep = 1;
constexpr double kHighlightAlpha = 0.5;

ShapeStyle capsule(double width, double height, Rgb top, Rgb bottom) {
    width = std::max(width, 0.0);
    height = std::max(height, 0.0);
    return {.width = width,
            .height = height,
            .radius = std::min(width, height) / 2,
            .fill = {top},
            .fillBottom = Color{bottom}};
}

}  // namespace

ProgressBar::ProgressBar(const Look& look)
    : look_(look), step_(device().isApplicationSandbox() ? kApplicationStep : kBrowserStep) {
    touchable = false;
    addLayer(0, capsule(look.width, look.height, look.border, look.border));
    addLayer(look.borderWidth,
             capsule(innerWidth(), innerHeight(), look.background, look.background));
    fill_ = addLayer(look.borderWidth);
    highlight_ = addLayer(2 * look.borderWidth);
    highlight_->alpha = kHighlightAlpha;

    // The fill starts as a circle.
    set_current_progress(innerWidth() > 0 ? kFull * innerHeight() / innerWidth() : kFull);
    addEventListener(REMOVED_FROM_STAGE, this, &ProgressBar::stop);
    timer_.startRepeating(kTickMs, {this, &ProgressBar::tick});
}

void ProgressBar::set_current_progress(double position) {
    set_goal_progress(position);
    current_ = goal_;
}

void ProgressBar::set_goal_progress(double goal) {
    if (!std::isnan(goal)) {
        goal_ = std::min(goal, kFull);
    }
}

std::shared_ptr<Shape> ProgressBar::addLayer(double inset, const ShapeStyle& style) {
    auto layer = add<Shape>(style);
    layer->setPosition({inset, inset});
    return layer;
}

void ProgressBar::tick() {
    current_ = std::min(current_ + step_, goal_);
    drawFill();
    if (current_ >= kFull) {
        stop();
        dispatchEvent(ProgressBarEvent::COMPLETE);
    }
}

void ProgressBar::drawFill() {
    const double length = innerWidth() * current_ / kFull;
    const double margins = 2 * look_.borderWidth;
    fill_->style = capsule(length, innerHeight(), look_.fillTop, look_.fillBottom);
    highlight_->style =
        capsule(length - margins, std::ceil((innerHeight() - margins) / 2), kWhite, kWhite);
}

}  // namespace portal_engine
