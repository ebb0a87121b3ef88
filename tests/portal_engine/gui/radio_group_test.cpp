/*
 * Taps, checks and relabels rows of radio buttons, then compares the buttons' frames and places. A
 * row is built by addRow(), which keeps the clips in the order they were added, so index 0 is the
 * first button. Selection is read from the clips and events from the fixture's list, which keeps
 * the visible state apart from what is reported.
 */
#include "portal_engine/gui/radio_group.h"

#include "portal_engine/dialog_fixture.h"
#include "portal_engine/engine_dictionary.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::Each;
using testing::ElementsAre;

class RadioGroupTest : public DialogFixture {
protected:
    void addRow(double width, std::initializer_list<RadioButton::Description> descriptions) {
        group = root->add<RadioGroup>(
            Rect{0, 0, width, 0},
            RadioGroup::Layout{.spacing = 5, .alignment = RadioGroup::ALIGN_RIGHT});
        const auto look = skin();
        for (const auto& description : descriptions) {
            tabs.push_back(look->element("RadioButtonSort"));
            group->addRadioButton(tabs.back(), description);
        }
    }

    std::vector<bool> checked() const {
        std::vector<bool> states;
        for (const auto& tab : tabs) {
            // A checked button rests on frame 1.
            states.push_back(tab->currentFrame() == 1);
        }
        return states;
    }

    std::shared_ptr<RadioGroup> group;
    std::vector<std::shared_ptr<MovieClip>> tabs;
};

TEST_F(RadioGroupTest, ReportsEveryClickButNoQuietCheck) {
    addRow(300, {{.value = "a", .text = "A", .checked = true}, {.value = 7, .text = "B"}});
    hear(*group, {RadioGroupEvent::ON_SELECT});
    // This button is already checked, and the tap is reported all the same.
    tap(*tabs[0]);
    tap(*tabs[1]);
    EXPECT_THAT(checked(), ElementsAre(false, true));
    group->check("other");
    EXPECT_THAT(checked(), Each(false));
    // The value was given as the number 7 and is found by its text. Neither check() adds to the
    // events heard.
    group->check("7");
    EXPECT_THAT(checked(), ElementsAre(false, true));
    EXPECT_THAT(heard, ElementsAre("on_select a", "on_select"));

    // An event sent to the group from outside selects the button as well.
    group->dispatchEvent(RadioGroupEvent::ON_SELECT, "a");
    EXPECT_THAT(checked(), ElementsAre(true, false));
}

TEST_F(RadioGroupTest, GrowsLeftwardAndFollowsItsLabels) {
    addRow(
        300,
        {{.text = Record{{"ENG", "Top"}, {"RUS", "Самые лучшие"}}}, {.text = "B"}, {.text = "C"}});
    // The first button ends at the right edge, 300, and each next one stands 5 to its left, so a
    // wider label must push the others.
    const auto expectPacked = [&] {
        EXPECT_NEAR(tabs[0]->x + tabs[0]->width(), 300, 1);
        EXPECT_NEAR(tabs[1]->x + tabs[1]->width() + 5, tabs[0]->x, 1);
    };
    expectPacked();
    const double english = tabs[0]->width();
    EngineDictionary::setLanguage("RUS");
    EXPECT_GT(tabs[0]->width(), english);
    expectPacked();

    std::vector<int> ends;
    for (const auto& tab : tabs) {
        ends.insert(ends.end(), {frame("mc_left", tab.get()), frame("mc_right", tab.get())});
    }
    // The ends follow the order of adding, not the place: the first button has its mc_left on
    // frame 1, the last its mc_right, and the inner ends are on 2.
    EXPECT_THAT(ends, ElementsAre(1, 2, 2, 2, 2, 1));
}

TEST_F(RadioGroupTest, ShrinksARowThatIsTooLongForItsRoom) {
    addRow(200, {{.text = "A board with a long name"}, {.text = "And another one"}});
    const Rect area = group->bounds(root.get());
    EXPECT_NEAR(area.x, 0, 1);
    EXPECT_NEAR(area.right(), 200, 1);
}

}  // namespace
}  // namespace portal_engine
