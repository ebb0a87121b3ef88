/*
 * Draws a fixed square far larger than a usual stage and keeps it centred, following the stage's
 * size on each frame while active.
 */
#include "portal_api/gui/background.h"

#include "platform/display/quad.h"
#include "platform/display/symbols/symbol_library.h"

namespace portal_api {

using namespace platform;

namespace {

constexpr double kSide = 4096;

}  // namespace

Background::Background(Stage& stage) : covered_(&stage) {
    add<Quad>(kSide, kSide, kBlack);
    if (const auto indicator = symbols("application").create("AssetLoadingIndicator")) {
        indicator->setPosition({kSide / 2, kSide / 2});
        addChild(indicator);
    }
    place();
}

void Background::setActive(bool active) {
    if (active) {
        covered_->addChild(shared(*this));
        covered_->addEventListener(Stage::ENTER_FRAME, this, &Background::place);
        // Placed at once, since the size may have changed while the cover was off and not
        // listening.
        place();
    } else {
        covered_->removeEventListeners(this);
        removeFromParent();
    }
}

void Background::place() {
    // On a stage 800 wide, x is (800 - 4096) / 2 = -1648, which brings the indicator at 2048 to
    // 400, the middle.
    setPosition({(covered_->stageWidth() - kSide) / 2, (covered_->stageHeight() - kSide) / 2});
}

}  // namespace portal_api
