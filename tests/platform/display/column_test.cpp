#include "platform/display/column.h"

#include <gtest/gtest.h>

#include "platform/core/run.h"
#include "platform/display/quad.h"

namespace platform {
namespace {

constexpr int kRows = 1000;
/// The row at the top of the window.
constexpr int kMiddle = kRows / 2;
constexpr double kRowHeight = 10;
constexpr double kWindowHeight = 50;

/// A row that counts how often it is drawn and hit-tested.
class CountedRow final : public Quad {
public:
    CountedRow() : Quad(100, kRowHeight, kWhite) {}

    DisplayObject* hitTest(Point point) override {
        ++tested;
        return Quad::hitTest(point);
    }

    mutable int drawn = 0;
    int tested = 0;

protected:
    void draw(DrawList& list, const DrawState& state) const override {
        ++drawn;
        Quad::draw(list, state);
    }
};

/// A long column scrolled to its middle, seen through a window five rows high.
class ColumnTest : public testing::Test {
protected:
    ColumnTest() {
        window->clipRect = Rect{0, 0, 100, kWindowHeight};
        for (int index = 0; index < kRows; ++index) {
            rows.push_back(column->add<CountedRow>());
            rows.back()->y = index * kRowHeight;
        }
        column->y = -kMiddle * kRowHeight;
    }

    int drawnRows() const {
        int count = 0;
        for (const auto& row : rows) {
            count += row->drawn;
        }
        return count;
    }

    int testedRows() const {
        int count = 0;
        for (const auto& row : rows) {
            count += row->tested;
        }
        return count;
    }

    platform::Run run;
    std::shared_ptr<Sprite> window = std::make_shared<Sprite>();
    std::shared_ptr<Column> column = window->add<Column>();
    std::vector<std::shared_ptr<CountedRow>> rows;
};

TEST_F(ColumnTest, DrawsAndHitsOnlyTheRowsThatTheClipShows) {
    DrawList list;
    window->render(list, {});
    EXPECT_LE(drawnRows(), 6) << "five rows show, and the sixth touches the window's edge";
    EXPECT_EQ(rows[kMiddle]->drawn, 1);
    EXPECT_EQ(rows[kMiddle + 4]->drawn, 1);

    EXPECT_EQ(window->hitTest({50, 25}), rows[kMiddle + 2].get());
    EXPECT_LE(testedRows(), 2);
    EXPECT_EQ(window->hitTest({50, kWindowHeight + 5}), nullptr) << "below the clip";
}

TEST_F(ColumnTest, DrawsEveryRowWithoutAClip) {
    window->clipRect.reset();
    DrawList list;
    window->render(list, {});
    EXPECT_EQ(drawnRows(), kRows);
    EXPECT_EQ(window->hitTest({50, -kMiddle * kRowHeight + 5}), rows.front().get());
}

TEST_F(ColumnTest, FindsARowThatReachesIntoViewFromAbove) {
    rows[kMiddle - 1]->scaleY = 2;
    rows[kMiddle]->visible = false;
    EXPECT_EQ(window->hitTest({50, 5}), rows[kMiddle - 1].get());
}

// Out of order, a row in view would silently be neither drawn nor hit; builds that keep assertions
// stop there instead.
TEST_F(ColumnTest, StopsOnARowOutOfOrder) {
    rows.front()->y = (kMiddle + 2) * kRowHeight;
    EXPECT_DEBUG_DEATH(window->hitTest({50, 25}), "in the order of their y");
    DrawList list;
    EXPECT_DEBUG_DEATH(window->render(list, {}), "in the order of their y");
}

}  // namespace
}  // namespace platform
