#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

/// A container of display objects, back to front. It takes input only where a child does.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Sprite() override;

    /// Content is drawn, hit and measured only inside it. In the sprite's own space.
    std::optional<Rect> clipRect;
    /// False makes the sprite itself the target of all input on its descendants.
    bool touchChildren = true;

    /// Takes the child from its former parent and puts it on top, or at an index. Moving within one
    /// stage raises no stage events.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// Makes a child and puts it on top.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren(bool andDispose = false);

    /// Copy the list before a walk that may add or remove children.
    const Children& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }

    /// The lowest child of that name; null when there is none, or it is not a `T`.
    template <class T = DisplayObject>
    std::shared_ptr<T> getChildByName(std::string_view childName) const {
        return std::dynamic_pointer_cast<T>(findChild(childName));
    }

    /// A child that the symbol is bound to have; its absence is a `FatalError`.
    template <class T = DisplayObject>
    std::shared_ptr<T> child(std::string_view childName) const {
        auto found = getChildByName<T>(childName);
        if (!found) {
            throwMissingChild(childName);
        }
        return found;
    }

    void dispose() override;
    Rect localBounds() const override;
    DisplayObject* hitTest(Point point) override;

protected:
    void draw(DrawList& list, const DrawState& state) const override;
    /// The topmost object that takes input at a point among those children, from the last back.
    DisplayObject* hitAmong(Children::const_iterator first, Children::const_iterator last,
                            Point point);

private:
    std::shared_ptr<DisplayObject> findChild(std::string_view childName) const;
    [[noreturn]] void throwMissingChild(std::string_view childName) const;
    void unlink(DisplayObject& child);
    static void assignStage(DisplayObject& object, Stage* stage);

    Children children_;
};

}  // namespace platform
