/*
 * Sets up one run of the program: the options are written into the platform's shared state, and
 * the built-in engine is registered under its name. Nothing goes on the stage until start adds the
 * preloader, by which time the constructor has made all these settings. The destructor flushes the
 * stores while the run still exists.
 */
#include "app/application.h"

#include "game/preloader.h"
#include "game/ui/assets.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/display/runtime_stage.h"
#include "platform/host/wall_clock.h"
#include "platform/store/files.h"
#include "platform/store/store.h"
#include "portal_engine/engine.h"

using namespace platform;

namespace app {
namespace {

// A language or address that was not given leaves the device's own value, and so does a missing
// screen, whose two sides change together.
void describeDevice(const Options& options) {
    Device& described = device();
    described.platform = options.platform;
    described.language = options.language.value_or(described.language);
    described.url = options.url.value_or(described.url);
    described.launchParameters = options.launchParameters;
    if (options.screen) {
        described.screenWidth = options.screen->width;
        described.screenHeight = options.screen->height;
    }
}

/// Makes known what the frameworks create by name, and so cannot link against.
void fillRegistries() {
    portal_api::engines().add(portal_api::EngineRegistry::kBuiltIn,
                              [] { return std::make_shared<portal_engine::Engine>(); });
}

}  // namespace

// Reads the member throughout, since the parameter has been moved from before the body runs.
Application::Application(Options options) : options_(std::move(options)) {
    describeDevice(options_);
    changeSettings() = options_.settings;
    folders().data = options_.dataDir;
    folders().overlay = options_.overlay;
    chance() = Random(options_.seed);
    scheduler().setEpochMs(options_.epochMs.value_or(wallClockMs()));
    game::Assets::replaceGameConfig(options_.gameConfig);
    fillRegistries();
}

Application::~Application() {
    flushStores();
}

void Application::start() {
    runtimeStage().add<game::Preloader>();
}

}  // namespace app
