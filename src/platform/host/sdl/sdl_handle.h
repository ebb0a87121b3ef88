/*
 * Lets one deleter serve every handle, as the pointer's type picks the SDL call that frees it.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    // Takes any other pointer by conversion, so a further SDL type needs an overload of its own.
    void operator()(void* memory) const { SDL_free(memory); }
};

/// Owns something that SDL made.
template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

}  // namespace platform
