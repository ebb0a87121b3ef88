#include "portal_engine/gui/scroll_list.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/display/column.h"
#include "platform/display/input/input.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/runtime_stage.h"
#include "platform/tween/tweener.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kThumbWidth = 8;
/// The thumb is too thin for a finger, so a clear area around it takes the press too.
constexpr double kGripWidth = 44;
constexpr Rgb kThumbColor = 0x666666;
constexpr double kScrollSeconds = 1;
/// However long the list, the thumb stays as long as a finger is wide.
constexpr double kLeastThumbLength = 44;

}  // namespace

ScrollList::ScrollList(const Rect& window, double gap)
    : windowHeight_(roundHalfUp(window.height)), gap_(gap) {
    const double windowWidth = roundHalfUp(window.width);
    setPosition({roundHalfUp(window.x), roundHalfUp(window.y)});

    const auto mask = add<Sprite>();
    mask->clipRect = Rect{0, 0, windowWidth, windowHeight_};
    content_ = mask->add<Column>();

    thumb_ = add<Sprite>();
    thumb_->name = "thumb";
    thumb_->x = windowWidth - kThumbWidth;
    grip_ = thumb_->add<Shape>(ShapeStyle{.width = kGripWidth, .fill = {.alpha = 0}});
    grip_->x = (kThumbWidth - kGripWidth) / 2;
    bar_ = thumb_->add<Shape>(
        ShapeStyle{.width = kThumbWidth, .radius = kThumbWidth / 2, .fill = {kThumbColor}});
    resize();

    thumb_->addEventListener(PointerEvent::PRESS, this, &ScrollList::startDrag);
    addEventListener(REMOVED_FROM_STAGE, this, &ScrollList::stopDrag);
}

void ScrollList::addItem(std::shared_ptr<PrototypeGUIElement> item) {
    content_->addChild(item->skin());
    items_.push_back(std::move(item));
    // The items before keep their places, so only the new one is laid out.
    tweens().cancel(*content_);
    place(*items_.back());
    fitThumb();
}

void ScrollList::clear() {
    stopDrag();
    content_->removeChildren(true);
    items_.clear();
    content_->y = 0;
    thumb_->y = 0;
    resize();
}

void ScrollList::resize() {
    tweens().cancel(*content_);
    contentHeight_ = 0;
    for (const auto& item : items_) {
        place(*item);
    }
    fitThumb();
}

void ScrollList::place(PrototypeGUIElement& item) {
    item.skin()->y = contentHeight_;
    contentHeight_ += roundHalfUp(item.height() + gap_);
}

void ScrollList::fitThumb() {
    thumb_->visible = contentHeight_ > windowHeight_;
    const double shown = windowHeight_ * windowHeight_ / contentHeight_;
    const double length =
        thumb_->visible ? std::min(std::max(shown, kLeastThumbLength), windowHeight_) : 0;
    grip_->style.height = length;
    bar_->style.height = length;
}

double ScrollList::thumbTravel() const {
    return roundHalfUp(windowHeight_ - bar_->style.height);
}

void ScrollList::startDrag() {
    dragging_ = true;
    input().startDrag(*thumb_, {thumb_->x, 0, 0, thumbTravel()});
    runtimeStage().addEventListener(PointerEvent::MOVE, this, &ScrollList::followThumb);
    runtimeStage().addEventListener(PointerEvent::RELEASE, this, &ScrollList::stopDrag);
}

void ScrollList::followThumb() {
    // The thumb's whole travel spans all that lies beyond the window, so that at its lowest the
    // last row meets the window's bottom edge, however long the thumb had to be kept.
    const double hidden = contentHeight_ - windowHeight_;
    const double share = thumbTravel() > 0 ? thumb_->y / thumbTravel() : 0;
    tweens().to(*content_, {.y = -roundHalfUp(hidden * share)},
                {.time = kScrollSeconds, .ease = Ease::OutQuint});
}

void ScrollList::stopDrag() {
    if (std::exchange(dragging_, false)) {
        input().stopDrag();
        runtimeStage().removeEventListeners(this);
    }
}

}  // namespace portal_engine
