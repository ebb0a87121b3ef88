/*
 * Runs a stage that is mapped onto a viewport of the screen. Construction sizes the stage from the
 * viewport and posts `createContext`, which hands the root to the stage and reports success or
 * failure by an event. From then on `advance` moves the frame, while the renderer is started and
 * has a context.
 */
#include "platform/display/renderer.h"

#include <stdexcept>

#include "platform/core/device.h"
#include "platform/core/numbers.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/display/painter.h"
#include "platform/display/runtime_stage.h"

namespace platform {
namespace {

struct ShownRenderer {
    Weak<Renderer> renderer;
};

/// A stage that fills its renderer's viewport.
class ViewportStage final : public Stage {
public:
    explicit ViewportStage(const Renderer* renderer) : renderer_(renderer) {}

    Matrix toScreen() const override {
        if (!renderer_ || stageWidth() <= 0 || stageHeight() <= 0) {
            return {};
        }
        const Rect& viewport = renderer_->viewport;
        // On a viewport 800 wide at x 100, a stage 400 wide is scaled by 2, so its point 10 lands
        // at 120.
        return Matrix::scaling(viewport.width / stageWidth(), viewport.height / stageHeight())
            .then(Matrix::translation(viewport.x, viewport.y));
    }

private:
    Weak<const Renderer> renderer_;
};

}  // namespace

Renderer::Renderer(std::shared_ptr<DisplayObject> root)
    : viewport(runtimeStage().screen()),
      stage_(std::make_shared<ViewportStage>(this)),
      root_(std::move(root)) {
    stage_->setStageSize(viewport.width, viewport.height);
    perRun<ShownRenderer>().renderer = this;
    scheduler().post({this, &Renderer::createContext});
}

Renderer* Renderer::current() {
    return perRun<ShownRenderer>().renderer.get();
}

Renderer& Renderer::shown() {
    Renderer* renderer = current();
    if (!renderer) {
        throw std::logic_error("no renderer is shown");
    }
    return *renderer;
}

double Renderer::contentScaleFactor() const {
    return stage_->toScreen().a;
}

std::shared_ptr<Bitmap> Renderer::snapshot() const {
    constexpr std::uint32_t kOpaque = 0xFF000000;
    auto picture = std::make_shared<Bitmap>(
        toInt32(stage_->stageWidth()), toInt32(stage_->stageHeight()), kOpaque | stage_->color);
    paint(*stage_, *picture);
    return picture;
}

void Renderer::createContext() {
    hasContext_ = device().canRender;
    // The exchange empties `root_`, so a later context does not add it again; after a failure it
    // waits for the next call.
    if (hasContext_ && root_) {
        stage_->addChildAt(std::exchange(root_, nullptr), 0);
    }
    dispatchEvent(hasContext_ ? CONTEXT_CREATE : CONTEXT_ERROR);
}

void Renderer::advance(double seconds) {
    if (started_ && hasContext_) {
        // A listener may drop the last owner of this renderer, and `juggler_` is still needed
        // after the event.
        const auto running = keepAlive(*this);
        stage_->dispatchEvent(Stage::ENTER_FRAME, seconds);
        juggler_.advanceTime(seconds);
    }
}

}  // namespace platform
