#pragma once

#include "platform/host/sdl/canvas.h"
#include "platform/host/sdl/sdl_handle.h"

namespace platform {

/// Paints straight into the window's surface, and only the areas that have changed.
class SoftwareCanvas final : public Canvas {
public:
    /// A `FatalError` when the window has no surface.
    explicit SoftwareCanvas(SDL_Window& window);

    SDL_Point size() const override;
    void show(const DrawList& list, const DrawList* shown) override;

private:
    /// The window's surface when the painter can write its format, else one to be copied into it.
    SDL_Surface* paintable(SDL_Surface& surface);

    SDL_Window& window_;
    SdlHandle<SDL_Surface> staging_;
};

}  // namespace platform
