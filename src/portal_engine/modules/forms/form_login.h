#pragma once

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

/// Asks for nickname and password, or sends the player to the portal's own pages to join, recover
/// the password or sign in through a social network.
class FormLogin final : public Form {
public:
    /// Carries the fields "nickname" and "password".
    static constexpr std::string_view ON_CLICK_LOGIN_BUTTON = "on_click_login_button";
    /// Each of these three follows the opening of its page.
    static constexpr std::string_view ON_CLICK_JOIN_BUTTON = "on_click_join_button";
    static constexpr std::string_view ON_CLICK_FORGOT_PASSWORD_BUTTON =
        "on_click_forgot_password_button";
    static constexpr std::string_view ON_CLICK_FACEBOOK_BUTTON = "on_click_facebook_button";

    using Form::Form;

    void ini() override;
    void iniEvents() override;
    /// Also empties the password's field, since an ended dialog lives on in its module.
    void clearEvents() override;

private:
    void openPageOnClick(const Button& button, std::string_view link, std::string_view type);

    Field password_;
    Button login_;
    Button join_;
    Button forgot_;
    Button facebook_;
};

}  // namespace portal_engine
