/*
 * Draws without a GPU, by painting into the surface that SDL keeps for the window. `show` works
 * out the areas to paint, paints them, copies them over when the surface has a format the painter
 * does not write, and then has SDL present just those areas. The surface is asked for anew on each
 * call, since resizing the window makes the old one invalid.
 */
#include "platform/host/sdl/software_canvas.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/display/painter.h"

namespace platform {
namespace {

PixelBuffer pixelsOf(const SDL_Surface& surface) {
    // SDL counts a row in bytes and the buffer in pixels. Rows may be padded, so the pitch can
    // exceed the width: 3328 bytes make 832 pixels.
    return {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h,
            surface.pitch / static_cast<int>(sizeof(std::uint32_t))};
}

std::vector<Rect> areasToPaint(const DrawList& list, const DrawList* shown, int width, int height) {
    if (shown) {
        return damagedAreas(*shown, list, width, height);
    }
    // Without a known earlier picture there is nothing to compare with, so the whole surface is
    // painted.
    return {Rect{0, 0, static_cast<double>(width), static_cast<double>(height)}};
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(SDL_Window& window) : window_(window) {
    // SDL would otherwise send the surface through the very OpenGL that was found wanting. Other
    // window systems have no way round that.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        // The hint has to be set before the first request for the surface, which is when SDL
        // chooses how to present it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!SDL_GetWindowSurface(&window_)) {
        throw FatalError(std::string("cannot draw into the window: ") + SDL_GetError());
    }
}

SDL_Point SoftwareCanvas::size() const {
    const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    // Without a surface the size is still not zero, so a scale worked out from it stays above
    // zero.
    return surface ? SDL_Point{surface->w, surface->h} : SDL_Point{1, 1};
}

void SoftwareCanvas::show(const DrawList& list, const DrawList* shown) {
    SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    SDL_Surface* target = surface ? paintable(*surface) : nullptr;
    if (!target) {
        return;
    }
    const auto areas = areasToPaint(list, shown, target->w, target->h);
    paint(list, pixelsOf(*target), areas);

    std::vector<SDL_Rect> changed;
    for (const Rect& area : areas) {
        SDL_Rect& rect = changed.emplace_back(wholePixels(area));
        // The staging surface is as large as the window's, so one rectangle serves as source and
        // destination. The blit converts the pixels to the window's format.
        if (target != surface) {
            SDL_BlitSurface(target, &rect, surface, &rect);
        }
    }
    SDL_UpdateWindowSurfaceRects(&window_, changed.data(), static_cast<int>(changed.size()));
}

SDL_Surface* SoftwareCanvas::paintable(SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    // Both formats hold red, green and blue in the same bits, and differ only in the use of the
    // top byte.
    if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
        return &surface;
    }
    // The staging surface is kept between frames and replaced when the window's size has changed.
    // If it cannot be made, the result is null and `show` draws nothing.
    if (!staging_ || staging_->w != surface.w || staging_->h != surface.h) {
        staging_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 0, SDL_PIXELFORMAT_XRGB8888));
    }
    return staging_.get();
}

}  // namespace platform
