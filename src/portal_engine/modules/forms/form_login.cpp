/*
 * Builds the sign-in dialog and turns its buttons into events for the module. Signing in submits
 * the fields, by click or Enter, while the other three buttons open a portal page and then raise
 * their event. The clip's children are looked up in ini, so iniEvents and clearEvents may run only
 * after it.
 */
#include "portal_engine/modules/forms/form_login.h"

#include "portal_api/tavrolin_api_links.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/gui/phrases.h"

namespace portal_engine {

using namespace platform;

using portal_api::TavrolinApiLinks;

void FormLogin::ini() {
    createClip("Form5");
    login_ = addButton("btn_login", Phrase::kSignIn);
    join_ = addButton("btn_join", Phrase::kJoinNow);
    forgot_ = addButton("btn_forgot", Phrase::kForgotPassword);
    facebook_ = addButton("btn_facebook", Phrase::kSocialSignIn);
    addLabel("txt_title", Phrase::kSignInTitle);
    addLabel("txt_help_1", Phrase::kOpensNewWindow);
    addLabel("txt_sub_title", Phrase::kNotRegistered);
    addLabel("txt_info", Phrase::kWhyJoin);
    addLabel("txt_your_nickname", Phrase::kNickname);
    addLabel("txt_your_password", Phrase::kPassword);
    addField("nickname", "f_nickname", {.type = FormTextField::TYPE_NO_EMPTY, .takeFocus = true});
    password_ = addField("password", "f_password", {.type = FormTextField::TYPE_PASSWORD});
    password_->setTabIndex(1);
    Form::ini();
}

void FormLogin::iniEvents() {
    Form::iniEvents();
    submitOnClickOrEnter(login_, ON_CLICK_LOGIN_BUTTON);
    openPageOnClick(join_, TavrolinApiLinks::TO_PORTAL_REGISTRATION, ON_CLICK_JOIN_BUTTON);
    openPageOnClick(forgot_, TavrolinApiLinks::TO_PORTAL_FORGOT_PASSWORD,
                    ON_CLICK_FORGOT_PASSWORD_BUTTON);
    openPageOnClick(facebook_, TavrolinApiLinks::TO_PORTAL_LOGIN, ON_CLICK_FACEBOOK_BUTTON);
}

void FormLogin::clearEvents() {
    // Only the password is emptied here; the nickname is left alone.
    password_->setText({});
    Form::clearEvents();
}

// The views are captured, not their text, so both must outlive the listener, as the constants
// passed by iniEvents do. The hash is joined with "&", so the address must already have a query.
void FormLogin::openPageOnClick(const Button& button, std::string_view link,
                                std::string_view type) {
    onClick(button, [this, link, type] {
        // The portal binds a sign-in on that page to the hash, for which the module then asks.
        EngineGlobal::getURL(EngineLinks::getURL(link) + "&hash=" + EngineGlobal::hash());
        raise(type);
    });
}

}  // namespace portal_engine
