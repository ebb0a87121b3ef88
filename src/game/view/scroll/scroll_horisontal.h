#pragma once

#include "game/view/scroll/scroll_base.h"

namespace game {

/// A scroller whose drags go only so far beyond either end of the content.
class ScrollHorisontal final : public ScrollBase {
public:
    ScrollHorisontal(platform::DisplayObject& target, double showWidth)
        : ScrollBase(target, showWidth), endPosX_(target.x - (target.width() - showWidth)) {}

private:
    static constexpr double kOvershoot = 300;

    void onMouseMove(double x) override {
        const double least = endPosX_ - kOvershoot;
        const double most = startX() + kOvershoot;
        if (x > least && x < most) {
            setSvalue(x);
        } else if (svalue() > most) {
            setSvalue(startX());
        } else if (svalue() < least) {
            setSvalue(endPosX_);
        }
    }

    double endPosX_;
};

}  // namespace game
