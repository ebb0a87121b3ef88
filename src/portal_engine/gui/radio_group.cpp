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
    tab->addEventListener(RadioButtonEvent::ON_CLICK, this, &RadioGroup::onTabClick);
    if (!tabs_.empty()) {
        tabs_.back()->setEnds(tabs_.size() == 1, false);
    }
    tabs_.push_back(tab);
    tab->setEnds(tabs_.size() == 1, true);
    resize();
}

void RadioGroup::check(const Value& value) {
    for (const auto& tab : tabs_) {
        tab->setChecked(RadioButton::sameValue(tab->value(), value));
    }
}

void RadioGroup::onTabClick(const Event& event) {
    dispatchEvent(RadioGroupEvent::ON_SELECT, event.value());
    check(event.value());
}

void RadioGroup::resize() {
    double length = 0;
    for (const auto& tab : tabs_) {
        tab->clip().x = length;
        length += roundHalfUp(tab->clip().width() + layout_.spacing);
    }
    const double span = std::max(width_, length - layout_.spacing);
    setScale(span > width_ ? width_ / span : 1);
    if (layout_.alignment == Alignment::Right) {
        for (const auto& tab : tabs_) {
            tab->clip().x = roundHalfUp(span - tab->clip().x - tab->clip().width());
        }
    }
}

}  // namespace portal_engine
