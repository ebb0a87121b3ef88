/*
 * Shows a notice whose title and message are phrase ids handed over at each iniData, so ini
 * creates both labels without text.
 */
#include "portal_engine/modules/forms/form_login_waiting_request.h"

namespace portal_engine {

using namespace platform;

void FormLoginWaitingRequest::ini() {
    createClip("Form6");
    title_ = addLabel("txt_title");
    message_ = addLabel("txt_info");
    Form::ini();
}

void FormLoginWaitingRequest::iniData(const List& arguments) {
    title_->setId(argument(arguments, 0).toInt());
    message_->setId(argument(arguments, 1).toInt());
}

}  // namespace portal_engine
