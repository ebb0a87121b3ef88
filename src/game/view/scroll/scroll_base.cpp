#include "game/view/scroll/scroll_base.h"

#include <cmath>

#include "game/core/events/game_events.h"
#include "platform/display/sprite.h"

using namespace platform;

namespace game {

namespace {

/// A finger that gets further than this ahead of the content swipes.
constexpr double kGestureStep = 60;
/// The first element lies at most its own width and this much into the content.
constexpr double kFirstElementSlack = 25;
/// A drag is followed until the finger is this part of the visible width to the left of it.
constexpr double kLeftReach = 1.0 / 3;

}  // namespace

ScrollBase::ScrollBase(DisplayObject& target, double showWidth)
    : target_(target), showWidth_(showWidth), startX_(target.x) {
    target.addEventListener(TouchEvent::TOUCH, this, &ScrollBase::onTouch);
}

void ScrollBase::setSvalue(double value) {
    dispatchEvent(GameEvents(
        GameEvents::SCROLL_UPDATE,
        std::make_shared<PropertySet>(List{PropsIDs::SCROLL, value, PropsIDs::TWEEN_CORRECT, 0})));
    svalue_ = value;
}

void ScrollBase::onMouseEnded(int direction) {
    dispatchEvent(GameEvents(
        GameEvents::SCROLL_UPDATE,
        std::make_shared<PropertySet>(List{PropsIDs::SCROLL, svalue_, PropsIDs::TWEEN_CORRECT,
                                           direction, PropsIDs::SCROLL_END, true})));
}

void ScrollBase::onTouch(const TouchEvent& event) {
    const Touch* touch = event.soleTouch(*target_.parent());
    if (!touch) {
        return;
    }
    if (touch->phase == TouchPhase::Began) {
        beginPoint_ = touch->location(target_).x;
        xOffSet_ = touch->location(*touch->target).x - startX_;
        pointsSum_ = 0;
        endIsDue_ = false;
    } else if (touch->phase == TouchPhase::Moved && swipeDirection() == 0) {
        followMove(*touch);
    } else if (touch->phase == TouchPhase::Ended && endIsDue_) {
        onMouseEnded(swipeDirection());
    }
}

void ScrollBase::followMove(const Touch& touch) {
    const double finger = touch.location(*target_.parent()).x;
    const double dragPosition = finger - touch.target->x - xOffSet_;
    pointsSum_ = touch.location(target_).x - beginPoint_;
    const bool swipes = swipeDirection() != 0;
    endIsDue_ = !swipes || isAtContentEnd(*touch.target);
    if (!endIsDue_) {
        onMouseEnded(swipeDirection());
    } else if (swipes || finger > -showWidth_ * kLeftReach) {
        onMouseMove(dragPosition);
    }
}

int ScrollBase::swipeDirection() const {
    if (std::abs(pointsSum_) <= kGestureStep) {
        return 0;
    }
    return pointsSum_ > 0 ? -1 : 1;
}

bool ScrollBase::isAtContentEnd(const DisplayObject& touched) const {
    return pointsSum_ < 0 ? touched.x >= target_.width()
                          : touched.x <= touched.width() + kFirstElementSlack;
}

}  // namespace game
