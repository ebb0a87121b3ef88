#pragma once

#include "platform/core/numbers.h"
#include "platform/display/input/touch_event.h"

namespace game {

/// Watches the touches on a strip of content, and tells slow drags from quick swipes. It reports
/// both as SCROLL_UPDATE and moves nothing itself.
class ScrollBase : public platform::EventDispatcher {
public:
    /// `target` must have a parent, and outlive the scroller or be disposed of with it.
    ScrollBase(platform::DisplayObject& target, double showWidth);

    platform::DisplayObject& target() const { return target_; }
    /// How much of the content is seen.
    double showWidth() const { return showWidth_; }

    /// The content's x as last asked for; not-a-number at first.
    double svalue() const { return svalue_; }
    /// Reports the value, and only then stores it.
    void setSvalue(double value);

protected:
    /// The finger asks for that x of the content.
    virtual void onMouseMove(double /*x*/) {}
    /// Reports a swipe towards later (1) or earlier (-1) content, or a touch that ended without
    /// (0).
    void onMouseEnded(int direction);

    /// The content's x when the scroller was made.
    double startX() const { return startX_; }

private:
    void onTouch(const platform::TouchEvent& event);
    void followMove(const platform::Touch& touch);
    int swipeDirection() const;
    bool isAtContentEnd(const platform::DisplayObject& touched) const;

    platform::DisplayObject& target_;
    double showWidth_;
    double startX_;
    double svalue_ = platform::kNotANumber;

    /// Where the touch began, in the content's space and in that of the element under it.
    double beginPoint_ = 0;
    double xOffSet_ = 0;
    /// The finger's travel relative to the content, which itself follows the finger.
    double pointsSum_ = 0;
    /// The touch has dragged the content, which must settle when it ends. Not so after a tap or a
    /// reported swipe: one more report would send the content back, or on by a second step.
    bool endIsDue_ = false;
};

}  // namespace game
