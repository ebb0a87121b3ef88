/*
 * Carries the start-up forward in steps that events set off. Reaching the stage sets up the
 * framework, its splash and the renderer; the framework's READY makes the atlases; their COMPLETE
 * clears the splash and creates the game's facade. An error of the renderer's context leads
 * instead to a notice whose button opens the game's page on the portal.
 */
#include "game/ostrevane.h"

#include <algorithm>

#include <fmt/core.h>

#include "addons/addons.h"
#include "game/controller/publisher_services.h"
#include "game/core/game_facade.h"
#include "game/data/constants.h"
#include "game/data/global.h"
#include "game/embedded_splash.h"
#include "game/game_atlas_depositary.h"
#include "game/ui/assets.h"
#include "game/view/game_wrapper.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/renderer.h"
#include "platform/display/runtime_stage.h"
#include "platform/settings/settings.h"
#include "portal_api/tavrolin_api.h"

using namespace platform;
using namespace portal_api;

namespace game {

namespace {

using Addons = addons::KelvarixGameFrameworkAddons;
using AddonsEvents = addons::KelvarixGameFrameworkAddonsEvents;

/// On the web the picture itself, which shows at once. On a device, and where it cannot be read,
/// its file: the framework loads that, or reports it and starts without.
addons::PictureSource splashPicture(std::string_view path) {
    if (auto picture = isOnWeb() ? EmbeddedSplash::take(path) : nullptr) {
        return picture;
    }
    return std::string(path);
}

void openGamePage() {
    std::string_view portal = settings().url_default;
    // The format below adds the slash itself, so one at the end of the setting would be doubled.
    if (portal.ends_with('/')) {
        portal.remove_suffix(1);
    }
    TavrolinApi::getUrl(fmt::format("{}/games/{}", portal, Ostrevane::kPortalName));
}

/// Makes a screen of the design size as large as the stage allows, in its middle.
void fitInto(const Stage& stage, DisplayObject& screen) {
    // The smaller ratio wins, so that nothing is cut off. A stage of twice the design width and
    // 1.5 times its height gives a scale of 1.5; half a design width is left over, a quarter on
    // each side.
    const double scale =
        std::min(stage.stageWidth() / kDesignWidth, stage.stageHeight() / kDesignHeight);
    screen.setScale(scale);
    screen.setPosition({(stage.stageWidth() - kDesignWidth * scale) / 2,
                        (stage.stageHeight() - kDesignHeight * scale) / 2});
}

}  // namespace

Ostrevane::Ostrevane() {
    addEventListener(ADDED_TO_STAGE, this, &Ostrevane::handlerIni);
}

void Ostrevane::handlerIni() {
    // The set-up is meant to run once, even if the object is added to the stage again.
    removeEventListener(ADDED_TO_STAGE, this, &Ostrevane::handlerIni);
    global().frameRate = static_cast<int>(runtimeStage().frameRate);

    Addons& framework = Addons::instance();
    framework.setResolution({0, 0, kDesignWidth, kDesignHeight});
    framework.ini(runtimeStage(), settings().store_id, splashPicture(EmbeddedSplash::kPicture),
                  splashPicture(EmbeddedSplash::kBorder), Assets::getDescriptorXML());
    TavrolinApi::navigateTo(TavrolinApiLinks::TO_GAME_WALKTHROUGH);

    framework.setRenderer(std::make_shared<Renderer>(std::make_shared<GameWrapper>()));
    framework.addEventListener(AddonsEvents::RENDERER_CONTEXT_ERROR, this,
                               &Ostrevane::showContextError);
    framework.addEventListener(AddonsEvents::READY, this, &Ostrevane::iniDepositary);
}

void Ostrevane::iniDepositary() {
    // Stored in the global state before the loading is over, because Assets looks for the atlases
    // there and throws while the pointer is null.
    global().depositary = std::make_shared<GameAtlasDepositary>();
    global().depositary->addEventListener(Event::COMPLETE, this, [] { iniGame(); });
}

void Ostrevane::iniGame() {
    Addons::instance().clearPreroll();
    Addons::instance().ambilight();
    GameFacade::getInstance();
}

void Ostrevane::showContextError() {
    const auto notice = GameAtlasDepositary::getDisplayObjectByName("AssetMainMenuError");
    RuntimeStage& screen = runtimeStage();
    screen.addChild(notice);
    // Set before the fitting, which reads the stage's width and height.
    screen.setScaleMode(ScaleMode::ShowAll);
    fitInto(screen, *notice);

    const auto button = notice->child("btn");
    button->handCursor = true;
    button->addEventListener(PointerEvent::CLICK, this, [] { openGamePage(); });
}

}  // namespace game
