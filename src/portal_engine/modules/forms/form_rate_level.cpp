/*
 * Puts a question with two answers, each button raising its own event; the question is a phrase id
 * given to iniData, so ini leaves the title blank.
 */
#include "portal_engine/modules/forms/form_rate_level.h"

namespace portal_engine {

using namespace platform;

void FormRateLevel::ini() {
    createClip("Form14");
    good_ = addButton("btn_good");
    bad_ = addButton("btn_bad");
    title_ = addLabel("txt_title");
    Form::ini();
}

void FormRateLevel::iniData(const List& arguments) {
    title_->setId(argument(arguments, 0).toInt());
}

void FormRateLevel::iniEvents() {
    Form::iniEvents();
    raiseOnClick(good_, ON_CLICK_GOOD_BUTTON);
    raiseOnClick(bad_, ON_CLICK_BAD_BUTTON);
}

}  // namespace portal_engine
