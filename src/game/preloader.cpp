/*
 * Starts the portal API when the object reaches the stage, and adds the game's main object when
 * the API reports that it is initialised. On the web, the splash pictures are decoded in between.
 */
#include "game/preloader.h"

#include "game/controller/publisher_services.h"
#include "game/embedded_splash.h"
#include "game/ostrevane.h"
#include "platform/display/runtime_stage.h"
#include "portal_api/tavrolin_api.h"

using namespace platform;
using namespace portal_api;

namespace game {

Preloader::Preloader() {
    addEventListener(ADDED_TO_STAGE, this, &Preloader::startPortal);
}

void Preloader::startPortal() {
    removeEventListener(ADDED_TO_STAGE, this, &Preloader::startPortal);
    TavrolinApi::ini(&runtimeStage(), TavrolinApiPortals::PEMBRISKO, std::nullopt,
                     Ostrevane::kPortalName, /*multilanguage=*/false, /*playButton=*/isOnWeb());
    TavrolinApi::addEventListener(TavrolinApiEvent::API_INITIALISED, this, &Preloader::startup);
    if (isOnWeb()) {
        EmbeddedSplash::prepare();
    }
}

void Preloader::startup() {
    // A second report of the event would otherwise put another game on the stage.
    TavrolinApi::removeEventListener(TavrolinApiEvent::API_INITIALISED, this, &Preloader::startup);
    runtimeStage().add<Ostrevane>();
}

}  // namespace game
