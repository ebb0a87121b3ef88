#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/movie_clip.h"
#include "platform/display/text/input_field.h"

namespace portal_engine {

/// An input field of a dialog. Its container holds the editable "txt" and the clip "bg", which
/// shows the status: frame 1 is normal, 2 an error and 3 disabled.
class FormTextField final : public platform::Object {
public:
    static constexpr std::string_view TYPE_ANY = "any";
    static constexpr std::string_view TYPE_EMAIL = "email";
    static constexpr std::string_view TYPE_PASSWORD = "password";
    static constexpr std::string_view TYPE_NO_EMPTY = "noempty";
    static constexpr std::string_view TYPE_READ_ONLY = "readonly";

    static constexpr std::string_view ACTIVE = "active";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view DISABLE = "disable";
    static constexpr std::string_view READ_ONLY = "readonly";

    struct Options {
        std::string_view type = TYPE_ANY;
        std::string_view text;
        /// A click selects the whole text and copies it to the clipboard.
        bool autoSelect = false;
        /// The field takes the keyboard when it first comes onto the stage.
        bool takeFocus = false;
    };

    FormTextField(const platform::Sprite& container, const Options& options);

    const std::string& text() const { return field_->text(); }
    void setText(std::string_view text) { field_->setText(text); }
    const std::string& status() const { return st_current_status_; }
    void setStatus(std::string_view status);
    platform::InputField& field() const { return *field_; }
    void setTabIndex(int index) { field_->setTabIndex(index); }

    /// Tests the text by the rule of the field's type and, unless disabled, shows the outcome.
    bool check();

private:
    bool passes() const;
    void selectAndCopy();
    void stopSelecting();
    void takeFocus();

    std::shared_ptr<platform::MovieClip> bg_;
    std::shared_ptr<platform::InputField> field_;
    std::string st_current_type_;
    std::string st_current_status_;
};

}  // namespace portal_engine
