/*
 * Shows the atlas's preloader picture in the middle of a given area and turns it by a fixed step
 * on each frame of the renderer's stage. Without a current renderer at construction it is shown
 * but stands still.
 */
#include "addons/view/spinner.h"

#include <cmath>
#include <numbers>

#include "addons/addons.h"
#include "addons/depositary/atlas_depositary.h"
#include "platform/display/renderer.h"

namespace addons {

using namespace platform;

namespace {

// Ten degrees, so a full turn takes 36 frames and its speed follows the frame rate.
constexpr double kTurnPerFrame = std::numbers::pi / 18;

}  // namespace

Spinner::Spinner(double areaWidth, double areaHeight)
    : Image(KelvarixGameFrameworkAddons::instance()
                .depositary()
                .getTextures("AssetPreloader")
                .front()) {
    pivotX = std::trunc(texture.width / 2);
    pivotY = std::trunc(texture.height / 2);
    setPosition({std::trunc(areaWidth / 2), std::trunc(areaHeight / 2)});
    if (Renderer* renderer = Renderer::current()) {
        renderer->stage().addEventListener(Stage::ENTER_FRAME, this, &Spinner::handlerTick);
    }
}

void Spinner::handlerTick() {
    rotation += kTurnPerFrame;
}

}  // namespace addons
