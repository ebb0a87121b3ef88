/*
 * Turns the host's pointer, key and text input into events on display objects. The runtime's stage
 * lies on top and receives pointer and key events; the renderer's stage receives touches, which
 * begin only where nothing on the runtime's stage is hit. Press, move and release share
 * `movePointer`, which stores the position, moves a dragged object, updates the hovered chain and
 * returns the target. `raise` and `pointerIn` read that stored position, so it has to be set
 * before them.
 */
#include "platform/display/input/input.h"

#include <algorithm>

#include "platform/core/run.h"
#include "platform/display/input/context_menu_view.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/renderer.h"
#include "platform/display/runtime_stage.h"

namespace platform {
namespace {

Point onStage(const Stage& stage, Point screen) {
    return stage.toScreen().inverted().apply(screen);
}

DisplayObject* hitOn(Stage& stage, Point screen) {
    return stage.hitTest(onStage(stage, screen));
}

/// The renderer's stage, when it takes a touch at that point.
Stage* rendererStageAt(Point screen) {
    const Renderer* renderer = Renderer::current();
    const bool takes = renderer && renderer->started() && renderer->viewport.contains(screen);
    return takes ? &renderer->stage() : nullptr;
}

/// The object itself or its nearest ancestor that passes the test.
template <class Test>
DisplayObject* nearest(DisplayObject* object, Test test) {
    while (object && !test(*object)) {
        object = object->parent();
    }
    return object;
}

// Lists a parent before its children, and these in child order. A hidden object leaves out its
// whole subtree.
void collectFocusable(DisplayObject& object, std::vector<DisplayObject*>& found) {
    if (!object.shown()) {
        return;
    }
    if (object.takesFocus() && object.touchable) {
        found.push_back(&object);
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            collectFocusable(*child, found);
        }
    }
}

void moveFocus(bool backwards) {
    RuntimeStage& stage = runtimeStage();
    std::vector<DisplayObject*> order;
    collectFocusable(stage, order);
    if (order.empty()) {
        return;
    }
    // Stable, so objects with the same index keep their order in the tree.
    std::ranges::stable_sort(order, {}, &DisplayObject::tabIndex);
    if (backwards) {
        std::ranges::reverse(order);
    }
    const auto current = std::ranges::find(order, stage.focus());
    // The distance to the end is 0 when nothing in the list has the focus and 1 at the last
    // object; both go to the front. With three objects and the focus on the second it is 2, and
    // the third follows.
    stage.setFocus(order.end() - current > 1 ? *std::next(current) : order.front());
}

DisplayObject& keyboardTarget() {
    DisplayObject* focus = runtimeStage().focus();
    return focus ? *focus : runtimeStage();
}

}  // namespace

void Input::pointerDown(Point screen, int id) {
    // A release that the host never saw must not leave the finger down for good.
    if (pressedId_ == id || std::ranges::count(touches_, id, &Touch::id) > 0) {
        pointerUp(screen, id);
    }
    // Tested before the press is raised, since its listeners may change what lies at this point.
    const bool covered = hitOn(runtimeStage(), screen) != nullptr;
    if (leads(id)) {
        const auto target = movePointer(screen);
        pressedId_ = id;
        pressed_ = target;
        // A press on anything that does not take the keyboard removes the focus.
        runtimeStage().setFocus(target->takesFocus() ? target.get() : nullptr);
        raise(*target, PointerEvent::PRESS);
    }
    if (!covered) {
        beginTouch(screen, id);
    }
}

void Input::pointerMove(Point screen, int id) {
    if (leads(id)) {
        movePointer(screen);
    }
    continueTouch(screen, id, TouchPhase::Moved);
}

void Input::pointerUp(Point screen, int id) {
    if (pressedId_ == id) {
        const auto target = movePointer(screen);
        // The press is over before any event goes out, so listeners to the release find none in
        // progress.
        const auto pressed = std::exchange(pressed_, {});
        pressedId_.reset();
        raise(*target, PointerEvent::RELEASE);
        // The click goes to the nearest object that holds both ends of the press. Pressed on a
        // button's caption and released on its background, it is the button that is clicked.
        if (DisplayObject* clicked = nearest(target.get(), [&](const DisplayObject& object) {
                return pressed && pressed->isWithin(object);
            })) {
            raise(*clicked, PointerEvent::CLICK);
        }
    }
    continueTouch(screen, id, TouchPhase::Ended);
}

void Input::rightClick(Point screen) {
    // Must precede the hit test, which would otherwise find the open menu's cover.
    closeMenu();
    RuntimeStage& stage = runtimeStage();
    const DisplayObject* owner = nearest(hitOn(stage, screen), [](const DisplayObject& object) {
        return object.contextMenu != nullptr;
    });
    // Without an owner under the pointer, the stage's first child is asked for its menu; it may
    // have none, hence the second check below.
    if (!owner && stage.numChildren() > 0) {
        owner = stage.children().front().get();
    }
    if (owner && owner->contextMenu && !owner->contextMenu->items.empty()) {
        openMenu_ = stage.add<ContextMenuView>(*owner->contextMenu, onStage(stage, screen)).get();
    }
}

void Input::keyDown(Key key, bool shift) {
    if (key == Key::Escape) {
        closeMenu();
    }
    keyboardTarget().dispatchEvent(KeyEvent(key, shift));
    // The focus moves after the event, so the object that is about to lose it still hears the Tab
    // key.
    if (key == Key::Tab) {
        moveFocus(shift);
    }
}

void Input::typeText(std::string_view text) {
    keyboardTarget().dispatchEvent(KeyEvent::TEXT_INPUT, text);
}

DisplayObject* Input::objectAt(Point screen) {
    // The runtime's stage is asked first because it is drawn above the renderer's.
    if (DisplayObject* hit = hitOn(runtimeStage(), screen)) {
        return hit;
    }
    Stage* stage = rendererStageAt(screen);
    return stage ? hitOn(*stage, screen) : nullptr;
}

Cursor Input::cursor() const {
    DisplayObject* object = objectAt(pointer_);
    if (object && object->takesFocus()) {
        return Cursor::Text;
    }
    const bool hand = nearest(object, [](const DisplayObject& over) { return over.handCursor; });
    return hand ? Cursor::Hand : Cursor::Arrow;
}

void Input::startDrag(DisplayObject& object, const Rect& limits) {
    if (object.parent()) {
        // The last value is the grip: with the pointer at (50, 40) and the object at (30, 30) it
        // is (20, 10), and a move to (60, 40) puts the object at (40, 30). Without a parent an
        // earlier drag stays as it is.
        drag_ = Drag{&object, limits, pointerIn(*object.parent()) - object.position()};
    }
}

std::shared_ptr<DisplayObject> Input::movePointer(Point screen) {
    const bool moved = std::exchange(pointer_, screen) != screen;
    // Goes before the hit test, so that the dragged object is hit at its new place.
    followDrag();
    DisplayObject* hit = hitOn(runtimeStage(), screen);
    // The stage stands in when nothing is hit, so there is always a target. The shared pointer
    // keeps it alive while listeners run.
    auto target = shared<DisplayObject>(hit ? *hit : runtimeStage());
    hover(*target);
    if (moved) {
        raise(*target, PointerEvent::MOVE);
    }
    return target;
}

void Input::hover(DisplayObject& target) {
    std::vector<Weak<DisplayObject>> entered;
    for (DisplayObject* object = &target; object; object = object->parent()) {
        // Held weakly because a listener called below may destroy any object of the chain; those
        // gone are skipped.
        entered.emplace_back(object);
    }
    const auto left = std::exchange(hovered_, entered);
    const auto tellThoseNotIn = [this](const auto& these, const auto& others,
                                       std::string_view type) {
        for (const auto& object : these) {
            if (object &&
                std::ranges::count(others, object.get(), &Weak<DisplayObject>::get) == 0) {
                raise(*object, type);
            }
        }
    };
    // An object in both chains hears nothing. From one child to its sibling, the first gets OUT,
    // then the second OVER, and their parent neither.
    tellThoseNotIn(left, entered, PointerEvent::OUT);
    tellThoseNotIn(entered, left, PointerEvent::OVER);
}

Point Input::pointerIn(const DisplayObject& space) const {
    return space.globalToLocal(onStage(runtimeStage(), pointer_));
}

void Input::followDrag() const {
    // A drag whose object has left its parent is kept but moves nothing.
    if (!drag_ || !drag_->object || !drag_->object->parent()) {
        return;
    }
    const Rect& limits = drag_->limits;
    const Point wanted = pointerIn(*drag_->object->parent()) - drag_->grab;
    // With limits from 0 to 100, a wanted x of 130 becomes 100; the right and bottom edges are
    // allowed positions.
    drag_->object->setPosition({std::max(limits.x, std::min(wanted.x, limits.right())),
                                std::max(limits.y, std::min(wanted.y, limits.bottom()))});
}

void Input::raise(DisplayObject& target, std::string_view type) const {
    target.dispatchEvent(PointerEvent(type, onStage(runtimeStage(), pointer_)));
}

void Input::closeMenu() {
    if (openMenu_) {
        openMenu_->dispose();
    }
}

void Input::beginTouch(Point screen, int id) {
    Stage* stage = rendererStageAt(screen);
    if (!stage) {
        return;
    }
    DisplayObject* hit = hitOn(*stage, screen);
    const Touch touch{id, TouchPhase::Began, onStage(*stage, screen),
                      shared<DisplayObject>(hit ? *hit : *stage)};
    // Made before the new touch joins the list, so it is given only the other touches.
    const TouchEvent event(touch, touches_);
    touches_.push_back(touch);
    touch.target->dispatchEvent(event);
}

void Input::continueTouch(Point screen, int id, TouchPhase phase) {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    const Renderer* renderer = Renderer::current();
    if (found == touches_.end() || !renderer) {
        return;
    }
    // The target is the one from the start of the touch, even when the finger has since left it.
    const Touch touch{id, phase, onStage(renderer->stage(), screen), found->target};
    // A move to the same point raises nothing, but an end is always passed on.
    if (phase == TouchPhase::Moved && touch.global == found->global) {
        return;
    }
    // `touch` already holds what is needed from `found`, which is invalid after this.
    touches_.erase(found);
    const TouchEvent event(touch, touches_);
    if (phase != TouchPhase::Ended) {
        // Back in the list before the dispatch, so that listeners find it up to date; a moved
        // touch goes to the end.
        touches_.push_back(touch);
    }
    touch.target->dispatchEvent(event);
}

Input& input() {
    return perRun<Input>();
}

}  // namespace platform
