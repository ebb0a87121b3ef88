/*
 * Fits the publishing dialog to a picture: ini sets up a 300 by 225 preview, and iniData relabels
 * the title and button, which PublishingForm holds, before it hands over the bitmap.
 */
#include "portal_engine/modules/forms/form_send_gallery.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kThumbnailWidth = 300;
constexpr double kThumbnailHeight = 225;

}  // namespace

void FormSendGallery::ini() {
    createPreviewClip("Form4", kThumbnailWidth, kThumbnailHeight);
    Form::ini();
}

void FormSendGallery::iniData(const List& arguments) {
    if (const Value& phrase = argument(arguments, 1); !phrase.isNone()) {
        title_->setId(phrase.toInt());
    }
    if (const Value& phrase = argument(arguments, 2); !phrase.isNone()) {
        send_->setId(phrase.toInt());
    }
    preview(argument(arguments, 0));
}

}  // namespace portal_engine
