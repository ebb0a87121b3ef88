/*
 * Builds and refreshes the parts that picture previews share. `createPreviewClip` must run before
 * `iniEvents`, which attaches to `send_`, and before `preview`, which uses the thumbnail and the
 * badge made there.
 */
#include "portal_engine/modules/forms/publishing_form.h"

#include "portal_engine/gui/thumbnail.h"

namespace portal_engine {

using namespace platform;

void PublishingForm::iniEvents() {
    Form::iniEvents();
    onClick(send_, [this] { submit(ON_CLICK_SEND_BUTTON); });
}

void PublishingForm::createPreviewClip(std::string_view className, double boxWidth,
                                       double boxHeight) {
    createClip(className);
    title_ = addLabel("txt_title");
    send_ = addButton("btn_send");
    thumbnail_ = sp_form->child<Sprite>("img_gallery")->add<Thumbnail>(boxWidth, boxHeight);
    badge_.emplace(*sp_form->child<Sprite>("pofile"));
}

void PublishingForm::preview(const Value& picture) {
    thumbnail_->show(picture.as<Bitmap>());
    badge_->update();
}

}  // namespace portal_engine
