/*
 * Runs one frame and builds the picture of the screen. `runFrame` passes the elapsed time through
 * the clock, the tweens, the stage's listeners and the renderer. `buildDrawList` reads the display
 * trees and layers the renderer's stage between the runtime stage's colour and its content.
 */
#include "platform/display/frame.h"

#include <algorithm>

#include "platform/core/scheduler.h"
#include "platform/display/covered_items.h"
#include "platform/display/renderer.h"
#include "platform/display/runtime_stage.h"
#include "platform/tween/tweener.h"

namespace platform {
namespace {

constexpr double kMsPerSecond = 1000;

void drawRenderer(DrawList& list, const Renderer& renderer, const Matrix& toTarget) {
    const Stage& stage = renderer.stage();
    const DrawState state{.transform = stage.toScreen().then(toTarget),
                          .clip = toTarget.apply(renderer.viewport)};
    drawColor(list, state, stage.stageWidth(), stage.stageHeight(), stage.color);
    stage.renderContent(list, state);
}

}  // namespace

double frameIntervalMs() {
    // A rate below 1 counts as 1, which rules out a division by zero and limits the interval to
    // 1000 ms; a rate of 50 gives 20 ms.
    return kMsPerSecond / std::max(1.0, runtimeStage().frameRate);
}

void runFrame(double elapsedMs) {
    const double seconds = elapsedMs / kMsPerSecond;
    scheduler().advanceTo(scheduler().now() + elapsedMs);
    scheduler().countFrame();
    tweens().advanceTweens(seconds);
    runtimeStage().dispatchEvent(Stage::ENTER_FRAME, seconds);
    if (Renderer* renderer = Renderer::current()) {
        renderer->advance(seconds);
    }
}

void buildDrawList(DrawList& list, const Matrix& toTarget) {
    const RuntimeStage& stage = runtimeStage();
    list.clear();
    drawColor(list, {.transform = toTarget}, stage.screen().width, stage.screen().height,
              stage.color);
    if (const Renderer* renderer = Renderer::current(); renderer && renderer->hasContext()) {
        drawRenderer(list, *renderer, toTarget);
    }
    stage.renderContent(list, {.transform = stage.toScreen().then(toTarget),
                               .clip = toTarget.apply(stage.screen())});
    // Comes last because an item is covered by those after it in the list.
    leaveOutCovered(list);
}

}  // namespace platform
