/*
 * Lays tabs out in a row and relays their clicks as the group's own selection event. A click
 * travels from a tab to the group, which raises ON_SELECT, and from there to the tabs, which each
 * compare the value with their own.
 */
#include "portal_engine/gui/radio_group.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace portal_engine {

using namespace platform;

RadioGroup::RadioGroup(const Rect& room, const Layout& layout)
    : width_(room.width), layout_(layout) {
    setPosition({room.x, room.y});
}

void RadioGroup::addRadioButton(std::shared_ptr<MovieClip> clip,
                                const RadioButton::Description& description) {
    addChild(clip);
    const auto tab =
        std::make_shared<RadioButton>(std::move(clip), description, layout_.textMargin);
    tab->addEventListener(RadioButtonEvent::RESIZE_BUTTON, this, &RadioGroup::resize);
    tab->addEventListener(RadioButtonEvent::ON_CLICK, this, [this](const Event& click) {
        dispatchEvent(RadioGroupEvent::ON_SELECT, click.value());
    });
    // The tab hears the group, not its own click, so a selection raised from outside checks it
    // too.
    addEventListener(RadioGroupEvent::ON_SELECT, tab.get(), &RadioButton::onSelect);
    if (!tabs_.empty()) {
        tabs_.back()->setLast(false);
    }
    tabs_.push_back(tab);
    tab->setFirst(tabs_.size() == 1);
    tab->setLast(true);
    resize();
}

void RadioGroup::check(const Value& value) {
    for (const auto& tab : tabs_) {
        tab->checkIf(value);
    }
}

// With spacing 10, room 200 and tabs 50 and 70 wide, the tabs land at 0 and 60; aligned right,
// they are mirrored to 150 and 70.
void RadioGroup::resize() {
    double length = 0;
    for (const auto& tab : tabs_) {
        tab->setX(length);
        length += roundHalfUp(tab->width() + layout_.spacing);
    }
    // The last tab's trailing spacing is taken off. A span of 250 in a room of 200 gives the scale
    // 0.8.
    const double span = std::max(width_, length - layout_.spacing);
    setScale(span > width_ ? width_ / span : 1);
    if (layout_.alignment == ALIGN_RIGHT) {
        for (const auto& tab : tabs_) {
            tab->setX(roundHalfUp(span - tab->x() - tab->width()));
        }
    }
}

}  // namespace portal_engine
