#include "portal_engine/modules/gallery/gallery_manager.h"

#include "platform/codec/picture.h"
#include "platform/display/image.h"
#include "platform/net/http.h"
#include "platform/tween/tweener.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr double kFadeSeconds = 1;

void fill(Sprite& holder, const std::shared_ptr<const Bitmap>& picture) {
    holder.removeChildren();
    holder.add<Image>(Texture::fromBitmap(picture));
    holder.alpha = 0;
    tweens().to(holder, {.alpha = 1}, {.time = kFadeSeconds, .ease = Ease::OutQuint});
}

}  // namespace

void GalleryManager::getImage(Sprite& holder, std::string_view url) {
    arr_query_.push_back({std::string(url), &holder});
    serveQueue();
}

void GalleryManager::clear(Sprite& holder) {
    std::erase_if(arr_query_,
                  [&](const Request& request) { return request.sprite.get() == &holder; });
    holder.removeChildren();
}

void GalleryManager::serveQueue() {
    while (!arr_query_.empty()) {
        const Request request = arr_query_.front();
        const auto cached = arr_images_.find(request.url);
        if (request.sprite && cached == arr_images_.end()) {
            download(request.url);
            return;
        }
        arr_query_.pop_front();
        if (request.sprite) {
            fill(*request.sprite, cached->second);
        }
    }
}

void GalleryManager::download(const std::string& url) {
    if (b_image_loading_) {
        return;
    }
    b_image_loading_ = true;
    const auto keep = [this, url](const HttpResponse& response) {
        const auto picture = response.ok() ? decodePicture(response.body) : nullptr;
        arr_images_[url] = picture ? picture : std::make_shared<Bitmap>(1, 1, kOpaqueWhite);
        b_image_loading_ = false;
        serveQueue();
    };
    http().fetch({.url = url}, {this, keep});
}

}  // namespace portal_engine
