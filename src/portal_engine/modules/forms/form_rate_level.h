#pragma once

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

/// Asks whether the shared level that the game was started with is good or bad.
class FormRateLevel final : public Form {
public:
    static constexpr std::string_view ON_CLICK_GOOD_BUTTON = "on_click_good_button";
    static constexpr std::string_view ON_CLICK_BAD_BUTTON = "on_click_bad_button";

    using Form::Form;

    void ini() override;
    /// The title's phrase.
    void iniData(const platform::List& arguments) override;
    void iniEvents() override;

private:
    Button good_;
    Button bad_;
    Label title_;
};

}  // namespace portal_engine
