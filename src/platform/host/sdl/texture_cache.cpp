#include "platform/host/sdl/texture_cache.h"

#include <string>

#include "platform/core/log.h"

namespace platform {
namespace {

void upload(const Bitmap& bitmap, SDL_Texture* texture) {
    if (texture) {
        const int pitch = bitmap.width() * static_cast<int>(sizeof(std::uint32_t));
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels().data(), pitch);
    }
}

}  // namespace

SDL_Texture* TextureCache::textureOf(const std::shared_ptr<const Bitmap>& bitmap) {
    Entry& entry = entries_[bitmap.get()];
    // Also true when a new bitmap has taken the address of one that is gone.
    const bool unknown = entry.bitmap.expired();
    if (unknown) {
        entry.bitmap = bitmap;
        entry.texture = makeTexture(*bitmap);
    }
    if (unknown || entry.revision != bitmap->revision()) {
        entry.revision = bitmap->revision();
        upload(*bitmap, entry.texture.get());
    }
    return entry.texture.get();
}

void TextureCache::sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.bitmap.expired(); });
}

SdlHandle<SDL_Texture> TextureCache::makeTexture(const Bitmap& bitmap) const {
    SdlHandle<SDL_Texture> texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, bitmap.width(),
                                                     bitmap.height()));
    if (texture) {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    } else {
        report(std::string("a picture cannot be shown: ") + SDL_GetError());
    }
    return texture;
}

}  // namespace platform
