#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/events.h"
#include "platform/display/draw_list.h"
#include "platform/display/filter.h"

namespace platform {

class ContextMenu;
class EffectLayer;
class Sprite;
class Stage;

/// A node of the display tree, on either stage. Always held by a shared pointer; its parent owns
/// it. An object of alpha 0 still takes input and counts for bounds; an invisible one only counts.
class DisplayObject : public EventDispatcher {
public:
    /// Raised on the object and then on each of its descendants. `stage()` answers during both.
    static constexpr std::string_view ADDED_TO_STAGE = "added_to_stage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removed_from_stage";

    DisplayObject();
    ~DisplayObject() override;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Radians, clockwise.
    double rotation = 0;
    /// The point of the object's own space that lies at (x, y).
    double pivotX = 0;
    double pivotY = 0;
    double alpha = 1;
    /// From -1 (black) through 0 (unchanged) to 1 (white).
    double brightness = 0;
    bool visible = true;
    /// False lets touches and the pointer pass through the object and all its descendants.
    bool touchable = true;
    bool handCursor = false;
    BlendMode blendMode = BlendMode::Inherit;
    std::vector<Filter> filters;
    /// Draws the object from one bitmap, painted anew only when its content changes.
    bool cacheAsBitmap = false;
    /// Opened by a right click on the object or a descendant without a menu of its own.
    std::shared_ptr<ContextMenu> contextMenu;

    Point position() const { return {x, y}; }
    void setPosition(Point position);
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// Puts the pivot at the middle of the object's own bounds.
    void centerPivot();

    /// The class of the symbol that the object was made from; else the name of its C++ class.
    std::string className() const;
    void setClassName(std::string className) { className_ = std::move(className); }

    Sprite* parent() const { return parent_; }
    /// Null while the object is not on a stage.
    Stage* stage() const;
    /// True for the object itself too.
    bool isWithin(const DisplayObject& ancestor) const;
    /// Does nothing without a parent. The object is destroyed unless something else holds it.
    virtual void removeFromParent(bool andDispose = false);
    /// Takes the object off its parent and ends its listeners, tweens and timers, and those of its
    /// descendants. Its properties stay readable.
    void dispose() override;

    /// From the object's own space to its parent's.
    Matrix transform() const;
    /// From the object's own space to that of `space`; null means the root's, the stage's as a
    /// rule.
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;

    /// The area that the object covers in its own space.
    virtual Rect localBounds() const = 0;
    /// That area in the space of another object; null as for `transformTo`.
    Rect bounds(const DisplayObject* space) const;
    /// The size in the parent's space. Setting it changes the scale.
    double width() const;
    double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The topmost object that takes input at a point of this object's own space.
    virtual DisplayObject* hitTest(Point point);
    /// Whether a press or the Tab key gives it the keyboard, and its place in the Tab order.
    virtual bool takesFocus() const { return false; }
    virtual int tabIndex() const { return 0; }

    /// False while the parent, a `MovieClip`, stands on a frame that does not hold this object: it
    /// is then neither drawn, nor hit, nor measured, whatever `visible` says.
    bool onFrame() const { return onFrame_; }
    bool shown() const { return visible && onFrame_; }

    /// Adds the object as it lies in its parent, whose state is given.
    void render(DrawList& list, const DrawState& parentState) const;
    /// Adds the object with its filters; `state` already holds its transform and alpha.
    void renderContent(DrawList& list, const DrawState& state) const;

protected:
    /// Adds what the object shows in its own space.
    virtual void draw(DrawList& list, const DrawState& state) const = 0;
    EventDispatcher* bubbleTarget() const override;

private:
    friend class MovieClip;
    friend class Sprite;
    friend class Stage;

    Sprite* parent_ = nullptr;
    Stage* stage_ = nullptr;
    bool onFrame_ = true;
    std::string className_;
    mutable std::unique_ptr<EffectLayer> effects_;
};

}  // namespace platform
