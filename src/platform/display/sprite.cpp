/*
 * Keeps shared children that point back to their parent by raw pointer, and passes stage changes
 * down the tree. Listeners hear of a removal while the stage is still set, and of an arrival once
 * it is. They may alter the tree in mid-call, so the code walks copies and looks at parents again
 * after events. Drawing goes through the list forwards, hit tests backwards.
 */
#include "platform/display/sprite.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace platform {
namespace {

void collectTree(const std::shared_ptr<DisplayObject>& root, Sprite::Children& tree) {
    tree.push_back(root);
    if (const auto* sprite = dynamic_cast<const Sprite*>(root.get())) {
        for (const auto& child : sprite->children()) {
            collectTree(child, tree);
        }
    }
}

/// Tells a whole tree, less the objects that a listener takes off the stage meanwhile.
void announce(const std::shared_ptr<DisplayObject>& root, std::string_view type) {
    // The copied pointers keep the objects alive through the dispatch, and let listeners edit
    // child lists during the walk.
    Sprite::Children tree;
    collectTree(root, tree);
    for (const auto& object : tree) {
        if (object->stage()) {
            object->dispatchEvent(type);
        }
    }
}

}  // namespace

Sprite::~Sprite() {
    // A child may outlive the sprite through another owner, so its raw parent pointer must be
    // cleared. No events are raised here.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        assignStage(*child, nullptr);
    }
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || isWithin(*child)) {
        throw std::logic_error("a child must exist, and not hold its own parent");
    }
    // A change of stage takes the full removal, with its events, before the new parent is set.
    if (child->stage_ != stage_ && child->parent_) {
        child->parent_->removeChild(*child);
    }
    // Reached for a move within one stage, or when a listener has just put the child under another
    // parent.
    if (child->parent_) {
        child->parent_->unlink(*child);
    }
    child->parent_ = this;
    // The index counts after the child has left its old place: moving A in A, B, C to index 3
    // clamps to 2 and gives B, C, A. The pointer is copied because listeners may change the list.
    const auto added = *children_.insert(children_.begin() + std::clamp(index, 0, numChildren()),
                                         std::move(child));
    if (added->stage_ != stage_) {
        assignStage(*added, stage_);
        announce(added, ADDED_TO_STAGE);
    }
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this) {
        return;
    }
    // Holds the child, since unlink may drop the last other reference to it.
    const auto removed = shared(child);
    // Unlinked first, so that a listener which removes it again finds nothing to do.
    unlink(child);
    if (child.stage_) {
        announce(removed, REMOVED_FROM_STAGE);
        // A listener may have given the child a new parent, whose stage then counts.
        assignStage(child, child.parent_ ? child.parent_->stage_ : nullptr);
    }
}

void Sprite::removeChildren(bool andDispose) {
    const auto running = keepAlive(*this);
    for (const auto& child : Children(children_)) {
        // A listener may already have moved a later child of the copied list elsewhere.
        if (child->parent_ == this) {
            child->removeFromParent(andDispose);
        }
    }
}

void Sprite::dispose() {
    const auto running = keepAlive(*this);
    // Taken off first, while the descendants can still hear of it.
    if (parent_) {
        parent_->removeChild(*this);
    }
    removeChildren(true);
    DisplayObject::dispose();
}

Rect Sprite::localBounds() const {
    Rect area;
    for (const auto& child : children_) {
        if (child->onFrame_) {
            area = area.united(child->transform().apply(child->localBounds()));
        }
    }
    return clipRect ? area.intersection(*clipRect) : area;
}

DisplayObject* Sprite::hitTest(Point point) {
    if (clipRect && !clipRect->contains(point)) {
        return nullptr;
    }
    return hitAmong(children_.begin(), children_.end(), point);
}

DisplayObject* Sprite::hitAmong(Children::const_iterator first, Children::const_iterator last,
                                Point point) {
    for (auto above = std::make_reverse_iterator(last); above != std::make_reverse_iterator(first);
         ++above) {
        DisplayObject& child = **above;
        if (!child.shown() || !child.touchable) {
            continue;
        }
        // The point is taken into the child's space: x 15 becomes 5 for a child that is merely
        // shifted by 10.
        if (DisplayObject* hit = child.hitTest(child.transform().inverted().apply(point))) {
            return touchChildren ? hit : this;
        }
    }
    return nullptr;
}

void Sprite::draw(DrawList& list, const DrawState& state) const {
    DrawState inside = state;
    if (clipRect) {
        const Rect clip = state.transform.apply(*clipRect);
        // A nested clip can narrow the outer one but not widen it.
        inside.clip = state.clip ? clip.intersection(*state.clip) : clip;
    }
    for (const auto& child : children_) {
        child->render(list, inside);
    }
}

std::shared_ptr<DisplayObject> Sprite::findChild(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &DisplayObject::name);
    return found != children_.end() ? *found : nullptr;
}

void Sprite::throwMissingChild(std::string_view childName) const {
    throw FatalError(fmt::format("{} has no fitting child \"{}\"", className(), childName));
}

void Sprite::unlink(DisplayObject& child) {
    child.parent_ = nullptr;
    // localBounds skips children that are off the frame, so a removed child must not carry that
    // state to its next parent.
    child.onFrame_ = true;
    std::erase_if(children_, [&](const auto& other) { return other.get() == &child; });
}

void Sprite::assignStage(DisplayObject& object, Stage* stage) {
    // Ends the descent as well, which relies on descendants sharing their parent's stage.
    if (object.stage_ == stage) {
        return;
    }
    object.stage_ = stage;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children_) {
            assignStage(*child, stage);
        }
    }
}

}  // namespace platform
