#pragma once

#include <memory>
#include <vector>

#include "platform/display/shape.h"
#include "portal_engine/gui/prototype_gui_element.h"

namespace portal_engine {

/// A column of items seen through a window, scrolled by dragging the thumb at its right edge.
class ScrollList final : public platform::Sprite {
public:
    /// `window` lies in the parent's space.
    explicit ScrollList(const platform::Rect& window, double gap = 0);

    void addItem(std::shared_ptr<PrototypeGUIElement> item);
    /// Drops the items and goes back to the top.
    void clear();
    /// Stacks the items and fits the thumb to them.
    void resize();

private:
    /// Puts the item below those before it.
    void place(PrototypeGUIElement& item);
    /// Fits the thumb's length to the share of the content that the window shows.
    void fitThumb();
    /// How far the thumb goes down.
    double thumbTravel() const;
    void startDrag();
    void followThumb();
    void stopDrag();

    double windowHeight_;
    double gap_;
    double contentHeight_ = 0;
    bool dragging_ = false;
    std::shared_ptr<platform::Sprite> content_;
    std::shared_ptr<platform::Sprite> thumb_;
    std::shared_ptr<platform::Shape> grip_;
    std::shared_ptr<platform::Shape> bar_;
    std::vector<std::shared_ptr<PrototypeGUIElement>> items_;
};

}  // namespace portal_engine
