/*
 * Shows a score with its board, game and the player's badge, and raises an event when it is
 * confirmed. Since canShow is static, the names can be checked before a dialog exists.
 */
#include "portal_engine/modules/forms/form_submit_score.h"

#include "portal_engine/gui/phrases.h"
#include "portal_engine/gui/shown_text.h"

namespace portal_engine {

using namespace platform;

bool FormSubmitScore::canShow(const Value& boardName, const Value& gameName) {
    // One name without a label is enough to refuse the dialog.
    return shownLabel(boardName) && shownLabel(gameName);
}

void FormSubmitScore::ini() {
    createClip("Form9");
    submit_ = addButton("btn_submit", Phrase::kSubmit);
    gameName_ = addLabel("txt_title");
    boardName_ = addLabel("txt_leader_board_name");
    badge_.emplace(*sp_form->child<Sprite>("pofile"));
    Form::ini();
}

void FormSubmitScore::iniData(const List& arguments) {
    boardName_->setText(argument(arguments, 0));
    sp_form->child<TextField>("txt_score_value")->setText(argument(arguments, 1).toTextOr());
    gameName_->setText(argument(arguments, 2));
    // Refreshed at each iniData, as the badge itself is built only once, in ini.
    badge_->update();
}

void FormSubmitScore::iniEvents() {
    Form::iniEvents();
    raiseOnClick(submit_, ON_CLICK_SUBMIT_BUTTON);
}

}  // namespace portal_engine
