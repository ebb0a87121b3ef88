#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/core/bitmap.h"
#include "platform/host/sdl/sdl_handle.h"

namespace platform {

/// The GPU's copies of bitmaps. Each is uploaded again only when its bitmap has changed.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// The bitmap, halved so many times. Null when the GPU cannot take it.
    SDL_Texture* textureOf(const std::shared_ptr<const Bitmap>& bitmap, int halvings);
    /// Frees the copies of bitmaps that no longer exist.
    void sweep();
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<const Bitmap> bitmap;
        std::uint64_t revision = 0;
        SdlHandle<SDL_Texture> texture;
    };

    SdlHandle<SDL_Texture> makeTexture(const Bitmap& bitmap) const;

    SDL_Renderer& renderer_;
    std::map<std::pair<const Bitmap*, int>, Entry> entries_;
};

}  // namespace platform
