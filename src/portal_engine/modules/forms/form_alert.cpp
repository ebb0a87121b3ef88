/*
 * Wraps the clip's widgets without phrases and lets `iniData` set them, so one dialog can show
 * different messages; `ini` therefore has to run first.
 */
#include "portal_engine/modules/forms/form_alert.h"

#include "portal_engine/gui/phrases.h"

namespace portal_engine {

using namespace platform;

void FormAlert::ini() {
    createClip("Form3");
    ok_ = addButton("btn_ok");
    title_ = addLabel("txt_title");
    message_ = addLabel("txt_info");
    Form::ini();
}

void FormAlert::iniData(const List& arguments) {
    // A type other than `TYPE_ALERT` gets the error title.
    title_->setId(argument(arguments, 0).text() == TYPE_ALERT ? Phrase::kAlert : Phrase::kError);
    message_->setId(argument(arguments, 1).toInt());
    ok_->setId(argument(arguments, 2).toInt());
}

void FormAlert::iniEvents() {
    Form::iniEvents();
    raiseOnClick(ok_, ON_CLICK_OK_BUTTON);
}

}  // namespace portal_engine
