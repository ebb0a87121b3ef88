/*
 * Keeps textures for bitmaps, one for each pair of bitmap address and number of halvings.
 * `textureOf` compares revisions to decide whether pixels must be sent again, and makes a texture
 * when the entry has no living bitmap. Entries hold bitmaps weakly, so the cache keeps none alive,
 * and `sweep` can tell which entries are dead.
 */
#include "platform/host/sdl/texture_cache.h"

#include <string>

#include "platform/core/log.h"
#include "platform/display/painter.h"
#include "platform/display/raster/halving.h"

namespace platform {
namespace {

void upload(const Bitmap& bitmap, SDL_Texture* texture) {
    if (texture) {
        const int pitch = bitmap.width() * static_cast<int>(sizeof(std::uint32_t));
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels().data(), pitch);
    }
}

// Each round paints the last result into a bitmap half its size, until `times` reaches 0, so it
// must not be negative. With 0 the bitmap itself comes back, uncopied. The scale comes from the
// real sizes, so the picture fills the target even when an odd side has been rounded.
std::shared_ptr<const Bitmap> halved(std::shared_ptr<const Bitmap> bitmap, int times) {
    if (times == 0) {
        return bitmap;
    }
    auto half = std::make_shared<Bitmap>(halfOf(bitmap->width()), halfOf(bitmap->height()));
    paint(bitmap, *half,
          Matrix::scaling(1.0 * half->width() / bitmap->width(),
                          1.0 * half->height() / bitmap->height()));
    return halved(std::move(half), times - 1);
}

}  // namespace

SDL_Texture* TextureCache::textureOf(const std::shared_ptr<const Bitmap>& bitmap, int halvings) {
    // The pointer returned belongs to this entry, and is good only until the entry is swept,
    // cleared or given a new texture.
    Entry& entry = entries_[{bitmap.get(), halvings}];
    // No two bitmaps have the same revision, even when one has taken the other's address.
    if (std::exchange(entry.revision, bitmap->revision()) != bitmap->revision()) {
        const auto pixels = halved(bitmap, halvings);
        // A new entry counts as expired too, as does one whose address now belongs to another
        // bitmap; both need a texture of the right size. A living bitmap that was repainted keeps
        // its texture and only gets new pixels.
        if (entry.bitmap.expired()) {
            entry.bitmap = bitmap;
            entry.texture = makeTexture(*pixels);
        }
        upload(*pixels, entry.texture.get());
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
        // The null texture stays in the entry with the revision already noted, so this is not
        // tried and reported again on every frame.
        report(std::string("a picture cannot be shown: ") + SDL_GetError());
    }
    return texture;
}

}  // namespace platform
