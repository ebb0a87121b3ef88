#pragma once

#include <vector>

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

/// Shows the link of what the player has just published: to be copied, shared through an outside
/// service, or mailed to friends. What was typed stays when it is shown again.
class FormSendUrlToFriends final : public Form {
public:
    /// Carries the fields "user_name", "user_email", "friend_emails" and "user_message".
    static constexpr std::string_view ON_CLICK_SEND_BUTTON = "on_click_send_button";

    using Form::Form;

    void ini() override;
    /// The link, the title's phrase and the explanation's.
    void iniData(const platform::List& arguments) override;
    void iniEvents() override;

private:
    void addFields();

    Button send_;
    /// Each is named by the code of its service.
    std::vector<Button> shareButtons_;
    Label title_;
    Label info_;
    Field link_;
    Field name_;
    Field email_;
};

}  // namespace portal_engine
