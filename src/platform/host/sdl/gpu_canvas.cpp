/*
 * Redraws the whole window from a draw list each time. The list is split into batches, and each
 * batch becomes one call with two triangles to an item, clipped and blended as its first item
 * says. Colours are multiplied by their alpha before they reach SDL, and the blend modes are built
 * to match. Opening first rules out machines without a graphics device, then creates the renderer
 * and tests it.
 */
#include "platform/host/sdl/gpu_canvas.h"

#include <algorithm>
#include <array>

#include <unistd.h>

#include "platform/core/strings.h"

namespace platform {
namespace {

/// The colours are premultiplied, which none of SDL's own blend modes expects.
SDL_BlendMode blendModeFor(BlendMode mode) {
    // Multiply gives source * target + target * (1 - alpha), so a clear source leaves the target
    // as it was.
    const auto source =
        mode == BlendMode::Multiply ? SDL_BLENDFACTOR_DST_COLOR : SDL_BLENDFACTOR_ONE;
    const auto target =
        mode == BlendMode::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    // The target's own alpha is kept, so it stays opaque from the clearing.
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// 0xFF8000 at alpha 0.5 becomes 128, 64, 0 with alpha 128.
SDL_Color premultiplied(Rgb color, double alpha) {
    const auto scaled = [share = std::clamp(alpha, 0.0, 1.0)](Rgb channel) {
        return static_cast<Uint8>(std::lround((channel & 0xFF) * share));
    };
    return {scaled(color >> 16), scaled(color >> 8), scaled(color), scaled(0xFF)};
}

SDL_FPoint toFloats(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// Without one there is no need to try OpenGL, whose emulation is slow to load and large.
bool hasGraphicsDevice() {
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* path) { return access(path, F_OK) == 0; });
}

/// Asks the current OpenGL context who it is.
bool isOpenGlEmulated() {
    constexpr unsigned kRendererName = 0x1F01;
    using GetString = const char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // Without a current context the name stays empty and matches nothing below.
    const char* name = getString && SDL_GL_GetCurrentContext() ? getString(kRendererName) : nullptr;
    const std::string lowerName = toLower(name ? name : "");
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "software", "swiftshader"},
                               [&](const char* known) { return contains(lowerName, known); });
}

}  // namespace

std::unique_ptr<GpuCanvas> GpuCanvas::open(SDL_Window& window) {
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A driver asked for by name skips the search for a device, and the test for emulation below.
    if (wanted ? toLower(wanted) == "software" : !hasGraphicsDevice()) {
        return nullptr;
    }
    SdlHandle<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The renderer comes first, as creating it makes the OpenGL context that is then questioned.
    // Setting the multiply mode fails where the renderer does not support it.
    const bool usable =
        renderer && (wanted || !isOpenGlEmulated()) &&
        SDL_SetRenderDrawBlendMode(renderer.get(), blendModeFor(BlendMode::Multiply)) == 0;
    return usable ? std::make_unique<GpuCanvas>(std::move(renderer)) : nullptr;
}

// The cache is built on the renderer, so renderer_ must stay declared before textures_.
GpuCanvas::GpuCanvas(SdlHandle<SDL_Renderer> renderer)
    : renderer_(std::move(renderer)), textures_(*renderer_) {}

SDL_Point GpuCanvas::size() const {
    SDL_Point pixels{1, 1};
    SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
    return pixels;
}

void GpuCanvas::show(const DrawList& list, const DrawList* /*shown*/) {
    const SDL_Point pixels = size();
    const Rect whole{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clears everything, whatever clip the last batch of the frame before has left set.
    SDL_RenderClear(renderer_.get());
    for (const Batch batch : batchesOf(list)) {
        draw(batch, whole);
    }
    SDL_RenderPresent(renderer_.get());
    textures_.sweep();
}

void GpuCanvas::draw(Batch batch, const Rect& whole) {
    const DrawItem& first = batch.front();
    const SDL_Rect clip = wholePixels(first.state.clip.value_or(whole).intersection(whole));
    SDL_Texture* texture =
        first.bitmap ? textures_.textureOf(first.bitmap, textureHalvings(first)) : nullptr;
    // Drawn without its texture, the batch would come out as plain coloured boxes.
    if (SDL_RectEmpty(&clip) || (first.bitmap && !texture)) {
        return;
    }
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    // SDL takes the blend mode from the texture if there is one, else from the renderer.
    if (texture) {
        SDL_SetTextureBlendMode(texture, blendModeFor(first.state.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blendModeFor(first.state.blend));
    }

    vertices_.clear();
    for (const DrawItem& item : batch) {
        addQuad(item);
    }
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(),
                       static_cast<int>(vertices_.size()), nullptr, 0);
}

void GpuCanvas::addQuad(const DrawItem& item) {
    constexpr Point kTwoTriangles[] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
    const SDL_Color color = premultiplied(item.color, item.state.alpha);
    const Rect& source = item.source;
    for (const Point corner : kTwoTriangles) {
        const Point local{corner.x * source.width, corner.y * source.height};
        // These are shares of the bitmap's full size, so they hold for a halved texture too: a
        // source from 50 to 150 in a bitmap 200 wide gives 0.25 to 0.75.
        const Point inTexture = item.bitmap ? Point{(source.x + local.x) / item.bitmap->width(),
                                                    (source.y + local.y) / item.bitmap->height()}
                                            : Point{};
        vertices_.push_back(
            {toFloats(item.state.transform.apply(local)), color, toFloats(inTexture)});
    }
}

}  // namespace platform
