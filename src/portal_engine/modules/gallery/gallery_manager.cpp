#include "portal_engine/modules/gallery/gallery_manager.h"

#include "platform/codec/picture.h"
#include "platform/display/image.h"
#include "platform/net/picture_fetch.h"
#include "platform/tween/tweener.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr double kFadeSeconds = 1;
/// A picture is shown at its own size from its holder's corner, and no holder shows more of it
/// than the largest of them, the challenge screen's 160 by 280 avatars: the rest is never seen.
constexpr PictureFit kLargestShown{.width = 160, .height = 280, .way = PictureFit::Way::Crop};

void fill(Sprite& holder, const std::shared_ptr<const Bitmap>& picture) {
    holder.removeChildren();
    holder.add<Image>(Texture::fromBitmap(picture));
    holder.alpha = 0;
    tweens().to(holder, {.alpha = 1}, {.time = kFadeSeconds, .ease = Ease::OutQuint});
}

}  // namespace

void GalleryManager::getImage(Sprite& holder, std::string_view url) {
    Waiting& waiting = waiting_[&holder];
    ++waiting.requests;
    arr_query_.push_back({std::string(url), &holder, &holder, waiting.clearings});
    serveQueue();
}

void GalleryManager::clear(Sprite& holder) {
    if (const auto found = waiting_.find(&holder); found != waiting_.end()) {
        ++found->second.clearings;
    }
    holder.removeChildren();
}

void GalleryManager::serveQueue() {
    while (!arr_query_.empty()) {
        const Request request = arr_query_.front();
        const auto cached = arr_images_.find(request.url);
        // A holder that is gone, or has been emptied since, wants the picture no more.
        const bool wanted =
            request.sprite && waiting_.at(request.holder).clearings == request.clearings;
        if (wanted && cached == arr_images_.end()) {
            download(request.url);
            return;
        }
        popFront();
        if (wanted) {
            fill(*request.sprite, cached->second);
        }
    }
}

void GalleryManager::popFront() {
    const auto waiting = waiting_.find(arr_query_.front().holder);
    if (--waiting->second.requests == 0) {
        waiting_.erase(waiting);
    }
    arr_query_.pop_front();
}

void GalleryManager::download(const std::string& url) {
    if (b_image_loading_) {
        return;
    }
    b_image_loading_ = true;
    const auto keep = [this, url](std::shared_ptr<Bitmap> picture) {
        arr_images_[url] =
            picture ? std::move(picture) : std::make_shared<Bitmap>(1, 1, kOpaqueWhite);
        b_image_loading_ = false;
        serveQueue();
    };
    fetchPicture(url, kLargestShown, {this, keep});
}

}  // namespace portal_engine
