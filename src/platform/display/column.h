#pragma once

#include "platform/display/sprite.h"

namespace platform {

/// A container whose children are rows in the order of the list: the `y` of each is no less than
/// that of the one before, which builds that keep assertions check. A row may reach down over the
/// rows after it, as one grown taller does, as long as it ends no lower than the next row ends.
/// Only the children that meet the visible part are drawn and hit, so a long column inside a clip
/// costs what the clip shows, not what it holds. Its own `clipRect` is not used: it goes inside a
/// clipped sprite.
class Column : public Sprite {
public:
    DisplayObject* hitTest(Point point) override;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    /// The children that meet the rows from `top` to `bottom` of the column's own space.
    std::pair<Children::const_iterator, Children::const_iterator> within(double top,
                                                                         double bottom) const;
};

}  // namespace platform
