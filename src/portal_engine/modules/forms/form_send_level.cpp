/*
 * Adapts the publishing dialog to a level, with a square preview and a required name that takes
 * the focus.
 */
#include "portal_engine/modules/forms/form_send_level.h"

#include "portal_engine/gui/phrases.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kThumbnailSide = 225;

}  // namespace

void FormSendLevel::ini() {
    createPreviewClip("Form13", kThumbnailSide, kThumbnailSide);
    addLabel("txt_level_name", Phrase::kEnterLevelName);
    addField("level_name", "f_levelname",
             {.type = FormTextField::TYPE_NO_EMPTY, .takeFocus = true});
    Form::ini();
}

void FormSendLevel::iniData(const List& arguments) {
    // Only the presence of the argument counts; its value is not read, and the phrase is the same
    // for both labels.
    if (!argument(arguments, 3).isAbsent()) {
        title_->setId(Phrase::kSendLevel);
    }
    if (!argument(arguments, 4).isAbsent()) {
        send_->setId(Phrase::kSendLevel);
    }
    preview(argument(arguments, 2));
}

}  // namespace portal_engine
