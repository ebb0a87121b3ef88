/*
 * Drives the application frame by frame, letting requests and decoding settle before each one, and
 * paints the screen only on request.
 */
#include "platform/host/headless/headless_host.h"

#include "platform/codec/picture_decoder.h"
#include "platform/core/scheduler.h"
#include "platform/display/frame.h"
#include "platform/display/painter.h"
#include "platform/display/runtime_stage.h"
#include "platform/net/http.h"

namespace platform {
namespace {

constexpr int kRequestGraceMs = 1000;
/// Sixty frames do not add up to exactly one second.
constexpr double kRoundingMs = 1e-3;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

}  // namespace

void HeadlessHost::step() {
    // A step taken by itself cancels what an earlier wait overshot; wait() has already used that
    // value.
    overshootMs_ = 0;
    http().settle(kRequestGraceMs);
    pictureDecoder().settle();
    runFrame(frameIntervalMs());
}

void HeadlessHost::wait(double milliseconds) {
    // With 20 ms frames, a wait of 50 runs three and overshoots by 10, so the next wait of 50 runs
    // two.
    const double end = scheduler().now() + milliseconds - overshootMs_;
    while (scheduler().now() + kRoundingMs < end) {
        step();
    }
    overshootMs_ = scheduler().now() - end;
}

std::shared_ptr<Bitmap> HeadlessHost::picture() {
    const Rect& screen = runtimeStage().screen();
    auto bitmap = std::make_shared<Bitmap>(static_cast<int>(screen.width),
                                           static_cast<int>(screen.height), kOpaqueBlack);
    DrawList list;
    buildDrawList(list);
    paint(list, *bitmap);
    return bitmap;
}

}  // namespace platform
