/*
 * Works out where the game's picture lies on the screen or stage, tells tablets from phones, and
 * puts the splash up and away. The fits go through `transformViewPort`, which reads `resolution_`
 * and remembers its last answer, so the resolution must be set before the first fit. The tablet
 * test and the size in points are kept once found and do not follow later changes of the stage.
 */
#include <algorithm>

#include <fmt/format.h>

#include "addons/addons.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "platform/display/renderer.h"
#include "platform/display/runtime_stage.h"

namespace addons {

using namespace platform;
using Addons = KelvarixGameFrameworkAddons;

namespace {

constexpr double kHalfScale = 0.5;
constexpr double kDoubleScale = 2;

/// In pixels.
constexpr int kTabletShortSides[] = {768, 1536};
/// Upright, in points.
constexpr Rect kPhoneScreen{0, 0, 320, 480};
constexpr Rect kTabletScreen{0, 0, 384, 512};

// The sides are sorted first, so it does not matter which way round they are reported: 768 and
// 1024 with `upright` false give 1024 by 768 in either order.
Rect turned(double width, double height, bool upright) {
    const auto [shortSide, longSide] = std::minmax(width, height);
    return upright ? Rect{0, 0, shortSide, longSide} : Rect{0, 0, longSide, shortSide};
}

}  // namespace

Rect Addons::transformViewPort(double width, double height) {
    if (width > 0 && height > 0 && !resolution_.empty()) {
        // The tighter side decides, so that the whole design fits. A design of 1024 by 768 in 1920
        // by 1080 has the ratios 0.533 and 0.711; dividing by 0.711 gives 1440 by 1080, with bars
        // of 240 at the left and right.
        const double shrink = std::max(resolution_.width / width, resolution_.height / height);
        const double fitWidth = resolution_.width / shrink;
        const double fitHeight = resolution_.height / shrink;
        lastViewPort_ = {roundHalfUp((width - fitWidth) / 2), roundHalfUp((height - fitHeight) / 2),
                         roundHalfUp(fitWidth), roundHalfUp(fitHeight)};
    }
    return lastViewPort_;
}

Rect Addons::viewPortFillScreen() {
    const Rect screen = turned(device().screenWidth, device().screenHeight, !landscape());
    return transformViewPort(screen.width, screen.height);
}

Rect Addons::viewPortStage() {
    // An empty answer is not kept, so a stage that has no size yet is measured again on the next
    // call.
    if (!viewPortStage_ || viewPortStage_->empty()) {
        viewPortStage_ = transformViewPort(stage_->stageWidth(), stage_->stageHeight());
    }
    return *viewPortStage_;
}

Rect Addons::startViewPort() {
    return isAppRuntime() ? viewPortFillScreen() : viewPortStage();
}

Rect Addons::viewPort() {
    if (!viewPort_) {
        const Rect& screen = iPad() ? kTabletScreen : kPhoneScreen;
        viewPort_ = turned(screen.width, screen.height, portrait());
    }
    return *viewPort_;
}

// A square stage is neither portrait nor landscape: `viewPort` then lies wide, while
// `viewPortFillScreen` stands upright.
bool Addons::portrait() const {
    return stage_->stageWidth() < stage_->stageHeight();
}

bool Addons::landscape() const {
    return stage_->stageWidth() > stage_->stageHeight();
}

bool Addons::iPad() {
    if (!iPad_) {
        const int width = device().screenWidth;
        const int height = device().screenHeight;
        debugLog(fmt::format("Full screen {}x{}, stage {}x{}", width, height, stage_->stageWidth(),
                             stage_->stageHeight()));
        // The shorter side must match exactly: 1536 by 2048 is a tablet here, 800 by 1280 is not.
        iPad_ = std::ranges::count(kTabletShortSides, std::min(width, height)) > 0;
    }
    return *iPad_;
}

double Addons::scale() const {
    const double content = renderer_ ? renderer_->contentScaleFactor() : 1;
    // Rounds to the nearest half: 1.3 becomes 1.5, and 0.2 becomes 0 and is raised to 0.5. From 2
    // upwards the answer is 1, so 1.8, which rounds to 2, gives 1 as well.
    const double halves = roundHalfUp(content / kHalfScale) * kHalfScale;
    return halves >= kDoubleScale ? 1 : std::max(halves, kHalfScale);
}

bool Addons::usesCompressedTextures() const {
    // Comparing for equality works because `scale` returns multiples of a half, which a double
    // holds exactly.
    return scale() == kHalfScale;
}

std::string Addons::getPathByScale(std::string_view path) const {
    return replaceAll(path, "@", usesCompressedTextures() ? "atf" : "png");
}

void Addons::showSplash(const PictureSource& preroll, const PictureSource& border) {
    // Taken before the scale mode changes below, while the stage is still unscaled.
    const Rect viewport = startViewPort();
    if (isBrowser() || isStandalonePlayer()) {
        stage_->align = StageAlign::Center;
        stage_->setScaleMode(ScaleMode::ShowAll);
    }
    splash_.show({.stage = stage_, .viewport = viewport, .resolution = resolution_}, preroll,
                 border, {this, &Addons::countTowardsReady});
}

void Addons::clearPreroll() {
    splash_.fadeOut();
    if (isBrowser() || isStandalonePlayer()) {
        unscaleStage();
    }
}

void Addons::unscaleStage() {
    stage_->align = StageAlign::TopLeft;
    stage_->setScaleMode(ScaleMode::NoScale);
}

void Addons::ambilight() {
    // A viewport that starts at the corner leaves no bars to colour. The walk begun here advances
    // in `onFrame`, so it rests while the renderer is stopped.
    if (renderer_ && (renderer_->viewport.x != 0 || renderer_->viewport.y != 0)) {
        barTint_.start(stage_->color, getColorAverage(*renderer_->snapshot()));
    }
}

}  // namespace addons
