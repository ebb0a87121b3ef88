/*
 * Offers a published link in three ways: copying it from its field, sharing it through a service's
 * button, or submitting the mail form. The link field is the shared state: iniData writes it and
 * the share buttons read it. The fields are created once in ini, and iniData fills in only what is
 * still empty.
 */
#include "portal_engine/modules/forms/form_send_url_to_friends.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/gui/phrases.h"
#include "portal_engine/modules/structure/structure_profile.h"
#include "portal_engine/my_share_api.h"

namespace portal_engine {

using namespace platform;

namespace {

// Each code serves twice: as the name of the button's child in the clip and as the service passed
// on for sharing.
constexpr std::string_view kServices[] = {"facebook",  "twitter", "google",  "yahoobkm",
                                          "digg",      "myspace", "blogger", "stumbleupon",
                                          "wordpress", "menu"};

// Keeps what the player has typed: the profile's name or address goes in only while the field is
// empty.
void fillIfEmpty(FormTextField& field, std::string_view text) {
    if (field.text().empty()) {
        field.setText(text);
    }
}

}  // namespace

void FormSendUrlToFriends::ini() {
    createClip("Form2");
    send_ = addButton("btn_send", Phrase::kSend);
    for (const auto service : kServices) {
        shareButtons_.push_back(addButton(service));
    }
    title_ = addLabel("txt_title");
    info_ = addLabel("txt_info");
    addLabel("txt_help_1", Phrase::kSeparatedByComma);
    addLabel("txt_your_name", Phrase::kYourName);
    addLabel("txt_your_email", Phrase::kYourEmail);
    addLabel("txt_your_message", Phrase::kMessage);
    addLabel("txt_friend_email", Phrase::kFriendsEmail);
    addFields();
    Form::ini();
}

void FormSendUrlToFriends::iniData(const List& arguments) {
    fillIfEmpty(*name_, EngineGlobal::user_profile().name());
    fillIfEmpty(*email_, EngineGlobal::user_profile().email());
    link_->setText(argument(arguments, 0).toTextOr());
    title_->setId(argument(arguments, 1).toInt());
    info_->setId(argument(arguments, 2).toInt());
}

void FormSendUrlToFriends::iniEvents() {
    Form::iniEvents();
    submitOnClickOrEnter(send_, ON_CLICK_SEND_BUTTON);
    for (const Button& button : shareButtons_) {
        onClick(button, [this, service = button->clip().name] {
            // The link is read at the click, not when the listener is added, so a link set by a
            // later iniData is the one shared.
            EngineGlobal::add_this().share(link_->text(), service);
        });
    }
}

void FormSendUrlToFriends::addFields() {
    name_ = addField("user_name", "f_your_name",
                     {.type = FormTextField::TYPE_NO_EMPTY, .takeFocus = true});
    email_ = addField("user_email", "f_your_email", {.type = FormTextField::TYPE_EMAIL});
    const Field friends =
        addField("friend_emails", "f_friend_email", {.type = FormTextField::TYPE_EMAIL});
    const Field message = addField("user_message", "f_your_message");

    // Built directly and not through addField, so the link is not among the fields that the send
    // event carries.
    link_ = std::make_shared<FormTextField>(
        *sp_form->child<Sprite>("f_game_url"),
        FormTextField::Options{.type = FormTextField::TYPE_READ_ONLY, .autoSelect = true});
    // Not the read-only status, which would ignore the click that copies the link.
    link_->field().editable = false;

    // The list's order is the Tab order: name 0, own address 1, friends' addresses 2, message 3
    // and link 4.
    for (int index = 0; const Field& field : {name_, email_, friends, message, link_}) {
        field->setTabIndex(index++);
    }
}

}  // namespace portal_engine
