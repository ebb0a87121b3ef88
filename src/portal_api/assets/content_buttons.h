#pragma once

#include "portal_api/gui/asset_button.h"
#include "portal_api/tavrolin_api.h"

namespace portal_api {

/// The area of a container that a button saves or sends. The button does not keep the container
/// alive, so it may be the very screen that the button lies on.
struct ButtonPicture {
    platform::Weak<platform::Sprite> picture;
    double width = TavrolinApi::kPictureWidth;
    double height = TavrolinApi::kPictureHeight;
};

/// Saves a picture for the player.
class AssetSaveImageButton final : public AssetButton {
public:
    explicit AssetSaveImageButton(ButtonPicture image = {}, double imageScale = 1) {
        iniImage(std::move(image), imageScale);
    }

    void iniImage(ButtonPicture image = {}, double imageScale = 1);

private:
    void ini() override;
    void handlerOnClick() override;

    ButtonPicture image_;
    double imageScale_ = 1;
};

/// Publishes a set of the player's on the portal.
class AssetSendSetButton final : public AssetButton {
public:
    explicit AssetSendSetButton(platform::Value set = nullptr) : set_(std::move(set)) {}

    void iniSet(platform::Value set = nullptr) { set_ = std::move(set); }

private:
    void ini() override;
    void handlerOnClick() override;

    platform::Value set_;
};

/// Sends a picture to the portal's gallery.
class AssetSendImageGalleryButton final : public AssetButton {
public:
    explicit AssetSendImageGalleryButton(ButtonPicture image = {}) : image_(std::move(image)) {}

    void iniImageGallery(ButtonPicture image = {}) { image_ = std::move(image); }

private:
    void ini() override;
    void handlerOnClick() override;

    ButtonPicture image_;
};

}  // namespace portal_api
