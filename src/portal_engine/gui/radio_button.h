#pragma once

#include <memory>
#include <string_view>

#include "platform/display/movie_clip.h"
#include "portal_engine/gui/multilanguage_text_field.h"

namespace portal_engine {

struct RadioButtonEvent {
    /// Carries the tab's value.
    static constexpr std::string_view ON_CLICK = "on_click";
    /// The tab's width has changed.
    static constexpr std::string_view RESIZE_BUTTON = "resize_button";
};

/// One tab of a `RadioGroup`. Its clip has the frames `CHECKED` and `UNCHECKED`, the label "txt",
/// and the pieces "mc_left", "mc_center" and "mc_right", which are stretched around the label.
class RadioButton final : public platform::EventDispatcher {
public:
    static constexpr std::string_view CHECKED = "checked";
    static constexpr std::string_view UNCHECKED = "unchecked";

    struct Description {
        platform::Value value;
        /// A text, or a record of translations; used when there is no phrase.
        platform::Value text;
        int phrase = MultilanguageTextField::kNoPhrase;
        bool checked = false;
    };

    RadioButton(std::shared_ptr<platform::MovieClip> clip, const Description& description,
                double textMargin);

    /// Equal, or a number and a text that reads as it: the portal sends identifiers either way.
    static bool sameValue(const platform::Value& one, const platform::Value& other);

    double x() const { return clip_->x; }
    void setX(double x) { clip_->x = x; }
    double y() const { return clip_->y; }
    void setY(double y) { clip_->y = y; }
    double width() const { return clip_->width(); }

    /// The outer ends of a row have their own look.
    void setFirst(bool first) { showEnd("mc_left", first); }
    void setLast(bool last) { showEnd("mc_right", last); }

    /// Checks the tab when that is its value, and unchecks it otherwise.
    void checkIf(const platform::Value& selected) { setChecked(sameValue(value_, selected)); }
    void onSelect(const platform::Event& event) { checkIf(event.value()); }

private:
    void setChecked(bool checked) { clip_->gotoAndStop(checked ? CHECKED : UNCHECKED); }
    void showEnd(std::string_view childName, bool outer);
    void layOut();

    std::shared_ptr<platform::MovieClip> clip_;
    platform::Value value_;
    double textMargin_;
    MultilanguageTextField label_;
};

}  // namespace portal_engine
