#include "game/embedded_splash.h"

#include "platform/codec/picture.h"
#include "platform/codec/picture_decoder.h"
#include "platform/store/files.h"

using namespace platform;

namespace game {

void EmbeddedSplash::prepare() {
    EmbeddedSplash& splash = instance();
    for (const std::string_view path : {kPicture, kBorder}) {
        auto file = findPackaged(path);
        if (!file) {
            continue;
        }
        splash.prepared_.emplace(path, nullptr);
        const auto keep = [&splash, path = std::string(path)](std::shared_ptr<Bitmap> picture) {
            // Taken meanwhile, it is no longer wanted.
            if (const auto wanted = splash.prepared_.find(path); wanted != splash.prepared_.end()) {
                wanted->second = std::move(picture);
            }
        };
        pictureDecoder().decode(std::move(*file), decodePicturePixels, {&splash, keep});
    }
}

std::shared_ptr<const Bitmap> EmbeddedSplash::take(std::string_view path) {
    auto& prepared = instance().prepared_;
    const auto found = prepared.find(path);
    std::shared_ptr<const Bitmap> picture = found != prepared.end() ? found->second : nullptr;
    if (found != prepared.end()) {
        prepared.erase(found);
    }
    if (picture) {
        return picture;
    }
    const auto file = findPackaged(path);
    return file ? decodePicture(*file) : nullptr;
}

EmbeddedSplash& EmbeddedSplash::instance() {
    return perRun<EmbeddedSplash>();
}

}  // namespace game
