#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/input/key_event.h"
#include "platform/display/input/touch_event.h"

namespace platform {

enum class Cursor { Arrow, Hand, Text };

/// Takes the host's input, in screen pixels, and routes it: to the runtime's stage, and from there
/// to the renderer's stage where nothing of the runtime's stage is hit.
class Input {
public:
    /// `id` tells fingers apart; the mouse is one of them, and may move while it is not down.
    void pointerDown(Point screen, int id = 0);
    void pointerMove(Point screen, int id = 0);
    void pointerUp(Point screen, int id = 0);
    void rightClick(Point screen);
    void keyDown(Key key, bool shift = false);
    static void typeText(std::string_view text);

    /// The object of either stage that a press at that point would reach; null when none would.
    static DisplayObject* objectAt(Point screen);
    /// The look that the mouse should have where it last was.
    Cursor cursor() const;

    /// Lets an object of the runtime's stage follow the pointer, its position held inside `limits`
    /// (in its parent's space), until `stopDrag`.
    void startDrag(DisplayObject& object, const Rect& limits);
    void stopDrag() { drag_.reset(); }

private:
    struct Drag {
        Weak<DisplayObject> object;
        Rect limits;
        Point grab;
    };

    bool leads(int id) const { return !pressedId_ || *pressedId_ == id; }
    std::shared_ptr<DisplayObject> movePointer(Point screen);
    void hover(DisplayObject& target);
    Point pointerIn(const DisplayObject& space) const;
    void followDrag() const;
    void raise(DisplayObject& target, std::string_view type) const;
    void closeMenu();
    void beginTouch(Point screen, int id);
    void continueTouch(Point screen, int id, TouchPhase phase);

    Point pointer_;
    std::optional<int> pressedId_;
    Weak<DisplayObject> pressed_;
    std::vector<Weak<DisplayObject>> hovered_;
    std::optional<Drag> drag_;
    Weak<DisplayObject> openMenu_;
    std::vector<Touch> touches_;
};

Input& input();

}  // namespace platform
