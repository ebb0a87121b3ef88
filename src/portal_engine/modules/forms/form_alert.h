#pragma once

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

/// A title, a message and one button, which mostly offers to try a failed call again. The dialog
/// stays until its module hides it.
class FormAlert final : public Form {
public:
    static constexpr std::string_view ON_CLICK_OK_BUTTON = "on_click_ok_button";
    static constexpr std::string_view TYPE_ALERT = "type_alert";
    static constexpr std::string_view TYPE_ERROR = "type_error";

    using Form::Form;

    void ini() override;
    /// The type, the message's phrase and the button's.
    void iniData(const platform::List& arguments) override;
    void iniEvents() override;

private:
    Button ok_;
    Label title_;
    Label message_;
};

}  // namespace portal_engine
