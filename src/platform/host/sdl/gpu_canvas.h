#pragma once

#include <memory>
#include <vector>

#include "platform/host/batches.h"
#include "platform/host/sdl/canvas.h"
#include "platform/host/sdl/sdl_handle.h"
#include "platform/host/sdl/texture_cache.h"

namespace platform {

/// Draws through SDL's renderer, one call for each batch.
class GpuCanvas final : public Canvas {
public:
    /// Null where there is no GPU. An OpenGL that runs on the processor counts as none, being far
    /// slower than painting what has changed, unless SDL_RENDER_DRIVER asks for it.
    static std::unique_ptr<GpuCanvas> open(SDL_Window& window);

    explicit GpuCanvas(SdlHandle<SDL_Renderer> renderer);

    SDL_Point size() const override;
    void show(const DrawList& list, const DrawList* shown) override;
    void forgetDevice() override { textures_.clear(); }

private:
    void draw(Batch batch, const Rect& whole);
    void addQuad(const DrawItem& item);

    SdlHandle<SDL_Renderer> renderer_;
    TextureCache textures_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace platform
