/*
 * Draws the border as a full-size filled shape with the gradient panel inset on top, so only a rim
 * of the border stays visible.
 */
#include "portal_engine/gui/round_rect.h"

#include <algorithm>

namespace portal_engine {

using namespace platform;

RoundRect::RoundRect(double width, double height, const Look& look)
    : borderWidth_(look.borderWidth) {
    touchable = false;
    border_ = add<Shape>(ShapeStyle{.radius = look.corner / 2, .fill = {look.border}});
    // A border of no width would still shine through while the panel fades.
    border_->visible = borderWidth_ > 0;
    // The inner radius shrinks by the border's width to keep the rim even: corner 10 and border 2
    // give radii 5 and 3.
    background_ = add<Shape>(ShapeStyle{.radius = std::max(0.0, look.corner / 2 - borderWidth_),
                                        .fill = {look.top},
                                        .fillBottom = Color{look.bottom}});
    background_->setPosition({borderWidth_, borderWidth_});
    setSize(width, height);
}

void RoundRect::setSize(double width, double height) {
    border_->style.width = width;
    border_->style.height = height;
    // A width of 3 with a border of 2 gives 0, not -1.
    background_->style.width = std::max(0.0, width - 2 * borderWidth_);
    background_->style.height = std::max(0.0, height - 2 * borderWidth_);
}

}  // namespace portal_engine
