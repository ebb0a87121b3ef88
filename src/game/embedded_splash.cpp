#include "game/embedded_splash.h"

#include <map>
#include <string>

#include "platform/codec/picture.h"
#include "platform/codec/picture_decoder.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/store/files.h"

using namespace platform;

namespace game {

namespace {

/// What is being decoded, and what has come; null until it has. The owner of the decodings, so that
/// a run that ends first is not called back.
struct Prepared final : Object {
    explicit Prepared(RunKey /*key*/) {}

    std::map<std::string, std::shared_ptr<const Bitmap>, std::less<>> pictures;
};

}  // namespace

void EmbeddedSplash::prepare() {
    auto& splash = perRun<Prepared>();
    for (const std::string_view path : {kPicture, kBorder}) {
        auto file = findPackaged(path);
        if (!file) {
            continue;
        }
        splash.pictures.emplace(path, nullptr);
        const auto keep = [&splash, path = std::string(path)](std::shared_ptr<Bitmap> picture) {
            // Taken meanwhile, it is no longer wanted.
            if (const auto wanted = splash.pictures.find(path); wanted != splash.pictures.end()) {
                wanted->second = std::move(picture);
            }
        };
        pictureDecoder().decode(std::move(*file), decodePicturePixels, {&splash, keep});
    }
}

std::shared_ptr<const Bitmap> EmbeddedSplash::take(std::string_view path) {
    auto& prepared = perRun<Prepared>().pictures;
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

}  // namespace game
