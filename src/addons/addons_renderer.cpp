#include <limits>

#include "addons/addons.h"
#include "platform/core/device.h"
#include "platform/display/renderer.h"
#include "platform/display/runtime_stage.h"

namespace addons {

using namespace platform;
using Addons = KelvarixGameFrameworkAddons;
using Events = KelvarixGameFrameworkAddonsEvents;

namespace {

/// The splash, the border and the renderer's context.
constexpr int kReadyCount = 3;
/// Ahead of the game's listeners, so that a delay which they ask for starts with the next frame.
constexpr int kFramePriority = std::numeric_limits<int>::max();

}  // namespace

void Addons::setRenderer(std::shared_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
    renderer_->addEventListener(Renderer::CONTEXT_CREATE, this, &Addons::onContextCreate);
    renderer_->addEventListener(Renderer::CONTEXT_ERROR, this,
                                [this] { dispatchEvent(Events::RENDERER_CONTEXT_ERROR); });
}

void Addons::delay(Callback<> function, int frames) {
    delays_.afterFrames(frames, std::move(function));
}

// Runs again whenever the context has been lost; the listeners, being the same, count once.
void Addons::onContextCreate() {
    applyResolution();
    renderer_->stage().addEventListener(Stage::ENTER_FRAME, this, &Addons::onFrame, kFramePriority);
    trackEvent("initialized");
    if (isAppRuntime()) {
        device().addEventListener(Device::ACTIVATE, this, &Addons::onActivate);
        device().addEventListener(Device::DEACTIVATE, this, &Addons::onDeactivate);
    } else {
        stage_->addEventListener(Stage::RESIZE, this, &Addons::onResize);
    }
    if (const Rect viewport = startViewPort(); !viewport.empty()) {
        renderer_->viewport = viewport;
    }
    renderer_->start();
    dispatchEvent(Events::RENDERER_CONTEXT_CREATE);
    if (!std::exchange(contextCounted_, true)) {
        countTowardsReady();
    }
}

void Addons::applyResolution() {
    renderer_->stage().setStageSize(resolution_.width, resolution_.height);
}

void Addons::countTowardsReady() {
    if (++readyCount_ == kReadyCount) {
        delay({this, [this] { dispatchEvent(Events::READY); }});
    }
}

void Addons::onFrame() {
    if (barTint_.walking()) {
        stage_->color = barTint_.step();
    }
    delays_.countFrame();
}

void Addons::onActivate() {
    renderer_->start();
    dispatchEvent(Events::RENDERER_ACTIVE);
}

void Addons::onDeactivate() {
    renderer_->stop();
    dispatchEvent(Events::RENDERER_DIACTIVATE);
}

void Addons::onResize() {
    const Rect wholeStage{0, 0, stage_->stageWidth(), stage_->stageHeight()};
    if (wholeStage.empty()) {
        return;
    }
    applyResolution();
    renderer_->viewport = wholeStage;
    // There are no bars any more, and their art would hide a part of the game.
    splash_.removeBorder();
    renderer_->start();
}

}  // namespace addons
