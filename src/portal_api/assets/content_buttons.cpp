/*
 * Buttons that hand a picture or a set to TavrolinApi when clicked, after validating. The content
 * is stored when given and read only on the click, so it can be exchanged until then.
 */
#include "portal_api/assets/content_buttons.h"

namespace portal_api {

namespace {

TavrolinApi::Clip clipOf(const ButtonPicture& image) {
    // Null when no picture was given or its container is gone; the click still goes through with
    // the stored size.
    return image.picture ? platform::shared(*image.picture) : nullptr;
}

}  // namespace

void AssetSaveImageButton::iniImage(ButtonPicture image, double imageScale) {
    image_ = std::move(image);
    imageScale_ = imageScale;
}

void AssetSaveImageButton::ini() {
    buildLook(TavrolinApi::save_image_button, "AssetSaveButtonSkin");
}

void AssetSaveImageButton::handlerOnClick() {
    validate();
    TavrolinApi::saveImage(clipOf(image_), image_.width, image_.height, imageScale_);
}

void AssetSendSetButton::ini() {
    buildLook(TavrolinApi::send_set_button, "AssetSendSetButtonSkin");
    showBySetting("send_set", false);
}

void AssetSendSetButton::handlerOnClick() {
    validate();
    TavrolinApi::sendSet(set_);
}

void AssetSendImageGalleryButton::ini() {
    buildLook(TavrolinApi::send_image_gallery_button, "AssetSendGalleryButtonSkin");
    showBySetting("send_image_gallery", false);
}

void AssetSendImageGalleryButton::handlerOnClick() {
    validate();
    TavrolinApi::sendImageGallery(clipOf(image_), image_.width, image_.height);
}

}  // namespace portal_api
