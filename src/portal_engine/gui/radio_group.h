#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "portal_engine/gui/radio_button.h"

namespace portal_engine {

struct RadioGroupEvent {
    /// Carries the value of the tab that was clicked, be it the checked one. The tabs follow it,
    /// whoever raises it on the group.
    static constexpr std::string_view ON_SELECT = "on_select";
};

/// A row of tabs, of which the selected one is checked. A row too long for its room is shrunk.
class RadioGroup final : public platform::Sprite {
public:
    static constexpr std::string_view ALIGN_LEFT = "left";
    /// The first tab is the rightmost.
    static constexpr std::string_view ALIGN_RIGHT = "right";

    struct Layout {
        double spacing = 0;
        std::string_view alignment = ALIGN_LEFT;
        double textMargin = 10;
    };

    /// `room` lies in the parent's space; its height plays no part.
    RadioGroup(const platform::Rect& room, const Layout& layout);

    void addRadioButton(std::shared_ptr<platform::MovieClip> clip,
                        const RadioButton::Description& description);
    /// Checks the tabs of that value and no others, without raising a selection.
    void check(const platform::Value& value);
    void resize();

private:
    double width_;
    Layout layout_;
    std::vector<std::shared_ptr<RadioButton>> tabs_;
};

}  // namespace portal_engine
