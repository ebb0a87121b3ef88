#include "platform/display/column.h"

#include <algorithm>
#include <cassert>

namespace platform {

DisplayObject* Column::hitTest(Point point) {
    const auto [first, last] = within(point.y, point.y);
    return hitAmong(first, last, point);
}

void Column::draw(DrawList& list, const DrawState& state) const {
    if (!state.clip) {
        Sprite::draw(list, state);
        return;
    }
    const Rect visible = state.transform.inverted().apply(*state.clip);
    const auto [first, last] = within(visible.y, visible.y + visible.height);
    for (auto child = first; child != last; ++child) {
        (*child)->render(list, state);
    }
}

std::pair<Sprite::Children::const_iterator, Sprite::Children::const_iterator> Column::within(
    double top, double bottom) const {
    const Children& all = children();
    const auto yOf = [](const auto& child) { return child->y; };
    // A row out of order would make the search below pass over rows in view without a sign.
    assert(std::ranges::is_sorted(all, {}, yOf) && "a column's rows stand in the order of their y");
    const auto bottomOf = [this](const auto& child) {
        const Rect area = child->bounds(this);
        return area.y + area.height;
    };
    // The last child that begins above the top may still reach into view, and so may those before
    // it that overhang it.
    auto first = std::ranges::upper_bound(all, top, {}, yOf);
    while (first != all.begin() && bottomOf(*std::prev(first)) > top) {
        --first;
    }
    auto last = first;
    while (last != all.end() && (*last)->bounds(this).y <= bottom) {
        ++last;
    }
    return {first, last};
}

}  // namespace platform
