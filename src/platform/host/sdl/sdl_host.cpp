#include "platform/host/sdl/sdl_host.h"

#include <thread>

#include "platform/core/device.h"
#include "platform/core/scheduler.h"
#include "platform/display/frame.h"
#include "platform/display/runtime_stage.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/sdl/sdl_input.h"
#include "platform/host/sdl/sdl_system.h"
#include "platform/host/sdl/window.h"
#include "platform/host/wall_clock.h"
#include "platform/host/window_events.h"
#include "platform/net/http.h"
#include "platform/services/page_bridge.h"
#include "platform/services/services.h"

namespace platform {
namespace {

/// Timers and requests go on while the window is minimised, at this slower pace.
constexpr double kMinimizedIntervalMs = 100;

/// Stands for the page around a game on the browser platform: it has an address and no functions.
class BlankPage final : public PageBridge {
public:
    std::optional<Value> call(std::string_view /*function*/, const List& /*arguments*/) override {
        return std::nullopt;
    }
    void addCallback(std::string_view /*name*/, Callback<const List&> /*callback*/) override {}
    std::string address() const override { return device().url; }
};

void completeDevice(const WindowOptions& options) {
    Device& described = device();
    if (options.followsLocale) {
        described.language = SdlSystem::language().value_or(described.language);
    }
    if (options.fitsDisplay) {
        const auto size =
            SdlSystem::fittedToDisplay({described.screenWidth, described.screenHeight});
        described.screenWidth = size.x;
        described.screenHeight = size.y;
    }
    if (described.platform == Platform::Browser) {
        provide<PageBridge>(std::make_shared<BlankPage>());
    }
}

}  // namespace

SdlHost::SdlHost(const WindowOptions& options) : system_(std::make_unique<SdlSystem>()) {
    completeDevice(options);
    window_ = std::make_unique<Window>(options.title,
                                       SDL_Point{device().screenWidth, device().screenHeight});
    if (options.icon) {
        window_->setIcon(*options.icon);
    }
}

SdlHost::~SdlHost() = default;

void SdlHost::run() {
    FramePacer pacer(FramePacer::Clock::now());
    for (running_ = true; running_;) {
        // Input waits for the frame: nothing that it changes could show any sooner.
        std::this_thread::sleep_until(pacer.due());
        handleEvents();
        http().poll();

        const double intervalMs = minimized_ ? kMinimizedIntervalMs : frameIntervalMs();
        runFrame(pacer.beginFrame(FramePacer::Clock::now(), intervalMs));
        // The run's clock leaves out stalls and the machine's sleep; the date must not.
        scheduler().setEpochMs(wallClockMs());
        if (!minimized_) {
            followStage();
        }
    }
}

void SdlHost::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event);
        passOnInput(event, *window_);
    }
    followMinimizing();
}

void SdlHost::handle(const SDL_Event& event) {
    const auto happenedToWindow = [&event](SDL_WindowEventID what) {
        return event.type == SDL_WINDOWEVENT && event.window.event == what;
    };
    if (event.type == SDL_QUIT) {
        stop();
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        window_->onDeviceReset();
    } else if (happenedToWindow(SDL_WINDOWEVENT_SIZE_CHANGED)) {
        windowResized(event.window.data1, event.window.data2);
        window_->invalidate();
    } else if (happenedToWindow(SDL_WINDOWEVENT_EXPOSED)) {
        window_->invalidate();
    }
}

void SdlHost::followMinimizing() {
    if (minimized_ == window_->minimized()) {
        return;
    }
    minimized_ = !minimized_;
    if (minimized_) {
        windowDeactivated();
    } else {
        window_->invalidate();
        windowActivated();
    }
}

void SdlHost::followStage() {
    window_->setFullScreen(runtimeStage().displayState() == DisplayState::FullScreen);
    window_->setCursor(input().cursor());
    window_->draw();
}

}  // namespace platform
