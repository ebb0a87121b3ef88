/*
 * Checks the size of the scroll thumb, dragging it and the place of the rows in a window 100 high.
 * Rows of 50 make the numbers easy to follow, and topOf() measures the first row against the list,
 * so a scrolled list gives a negative value.
 */
#include "portal_engine/gui/scroll_list.h"

#include "portal_engine/dialog_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;

class ScrollListTest : public DialogFixture {
protected:
    /// Adds rows of 50 to the window of 100, and answers the first of them.
    std::shared_ptr<Sprite> addRows(int count) {
        std::shared_ptr<Sprite> first;
        for (int index = 0; index < count; ++index) {
            const auto row = std::make_shared<Sprite>();
            row->add<Shape>(ShapeStyle{.width = 180, .height = 50});
            list->addItem(PrototypeGUIElement::create<PrototypeGUIElement>(nullptr, row));
            first = first ? first : row;
        }
        return first;
    }

    double topOf(const Sprite& row) const { return row.bounds(list.get()).y; }

    std::shared_ptr<ScrollList> list = root->add<ScrollList>(Rect{0, 0, 200, 100});
};

TEST_F(ScrollListTest, HasAThumbOnlyWhenTheContentIsTallerThanTheWindow) {
    EXPECT_FALSE(at("thumb").visible);
    EXPECT_EQ(at("thumb").height(), 0);
    // Two rows fill the window exactly and need no thumb. Four are 200 high, twice the window, so
    // the thumb takes half of it, 50.
    addRows(2);
    EXPECT_FALSE(at("thumb").visible);
    addRows(2);
    EXPECT_TRUE(at("thumb").visible);
    EXPECT_EQ(at("thumb").height(), 50);
}

TEST_F(ScrollListTest, FollowsTheThumbUntilItIsReleasedAnywhere) {
    const auto first = addRows(4);
    const Point grip = at("thumb").bounds(nullptr).center();
    input().pointerDown(grip);
    // Far outside the list on both axes: the thumb keeps its x and stops at 100 - 50.
    input().pointerMove(grip + Point{-150, 400});
    input().pointerUp(grip + Point{-150, 400});
    // The move after the release must change nothing.
    input().pointerMove(grip);
    host.wait(1100);
    EXPECT_EQ(at("thumb").position(), (Point{192, 50}));
    EXPECT_EQ(topOf(*first), -100);

    // A new row leaves the scroll position alone; clear() resets it.
    addRows(1);
    EXPECT_EQ(topOf(*first), -100);
    list->clear();
    EXPECT_EQ(topOf(*addRows(4)), 0);
    EXPECT_EQ(at("thumb").y, 0);
}

TEST_F(ScrollListTest, KeepsAThumbAFingerCanTakeAndReachesTheEndOfAnyLength) {
    constexpr int kRows = 1000;
    constexpr double kLeastThumb = 44;
    const auto first = addRows(kRows);
    // In proportion the thumb would be 100 * 100 / 50000 = 0.2 high, so the least height applies.
    // Its way is then 56, over which the content must move by 49900.
    EXPECT_EQ(at("thumb").height(), kLeastThumb);

    const Point grip = at("thumb").bounds(nullptr).center();
    input().pointerDown(grip);
    input().pointerMove(grip + Point{0, 400});
    input().pointerUp(grip + Point{0, 400});
    host.wait(1100);
    EXPECT_EQ(at("thumb").y, 100 - kLeastThumb);
    EXPECT_EQ(topOf(*first), 100 - kRows * 50) << "the last row meets the window's bottom edge";
}

}  // namespace
}  // namespace portal_engine
