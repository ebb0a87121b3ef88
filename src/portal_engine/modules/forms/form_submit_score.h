#pragma once

#include <optional>

#include "portal_engine/gui/profile_info.h"
#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

/// Asks the player to confirm the sending of a score to a leader board.
class FormSubmitScore final : public Form {
public:
    static constexpr std::string_view ON_CLICK_SUBMIT_BUTTON = "on_click_submit_button";

    using Form::Form;

    /// Whether the dialog can show these names, each a text or a record of translations, in the
    /// language on show.
    static bool canShow(const platform::Value& boardName, const platform::Value& gameName);

    void ini() override;
    /// The board's name, the score and the game's name; a name may be a record of translations.
    void iniData(const platform::List& arguments) override;
    void iniEvents() override;

private:
    Button submit_;
    Label gameName_;
    Label boardName_;
    std::optional<ProfileInfo> badge_;
};

}  // namespace portal_engine
