#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/events.h"
#include "platform/display/text/text_field.h"

namespace portal_engine {

/// A label over a skin's text field. It shows whatever it was given last, a phrase, a table of
/// translations or a plain text, and follows the language until its field first leaves the stage.
class MultilanguageTextField final : public platform::EventDispatcher {
public:
    /// Raised after every change of the shown text.
    static constexpr std::string_view CHANGE_TEXT = "change_text";
    static constexpr int kNoPhrase = -1;

    /// With `autoSize` the field's box follows the text, and that side of it stays in place.
    explicit MultilanguageTextField(std::shared_ptr<platform::TextField> field, int id = kNoPhrase,
                                    std::optional<platform::Align> autoSize = std::nullopt);

    int id() const { return id_; }
    void setId(int id);
    /// Takes a plain text, or a record of texts by three-letter language code, and shows it as
    /// `shownLabel` does. None, and what has no text form, show nothing.
    void setText(const platform::Value& text);

    bool visible() const { return field_->visible; }
    void setVisible(bool visible) { field_->visible = visible; }
    platform::TextField& textfield() const { return *field_; }

private:
    void refresh();
    void show(std::string_view text);
    void stopFollowing();

    std::shared_ptr<platform::TextField> field_;
    int id_;
    /// None until a text is given, so that the skin's own text shows until then.
    std::optional<platform::Value> text_;
};

}  // namespace portal_engine
