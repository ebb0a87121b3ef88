#include "platform/host/sdl/sdl_host.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/codec/picture_decoder.h"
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

/// Waking up for every frame costs more than all else that a resting game does. So while nothing
/// moves, the loop dozes through several frames and runs them in one go.
constexpr int kStillFramesBeforeDozing = 30;
constexpr double kLongestDozeMs = 80;
constexpr std::chrono::milliseconds kLookForPictures{1};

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

/// Returns early for an event or a timer.
void dozeUntilNeeded() {
    const auto timer = scheduler().nextDueTime();
    const double untilTimerMs = timer ? *timer - scheduler().now() : kLongestDozeMs;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp(untilTimerMs, 0.0, kLongestDozeMs)));
}

/// Hands a picture over soon after it is decoded, instead of on the next frame, and lets the loads
/// that its callback asks for begin: a chain of pictures so waits for no frame between them.
void handOverPicturesUntil(FramePacer::Clock::time_point due) {
    while (pictureDecoder().busy() && FramePacer::Clock::now() + kLookForPictures < due) {
        std::this_thread::sleep_for(kLookForPictures);
        if (pictureDecoder().poll()) {
            scheduler().advanceTo(scheduler().now());
        }
    }
}

/// Runs all but the last of the frames that the step spans, and gives what is left for that one.
double runFramesSleptThrough(double stepMs) {
    const long frames = std::max(1L, std::lround(stepMs / frameIntervalMs()));
    const double shareMs = stepMs / static_cast<double>(frames);
    for (long frame = 1; frame < frames; ++frame) {
        runFrame(shareMs);
    }
    return shareMs;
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
        const bool dozing = mayDoze();
        if (dozing) {
            dozeUntilNeeded();
        }
        handOverPicturesUntil(pacer.due());
        // Input waits for the frame: nothing that it changes could show any sooner.
        std::this_thread::sleep_until(pacer.due());
        const double stepMs = pacer.beginFrame(FramePacer::Clock::now(), frameIntervalMs());
        runFrameWithInput(dozing ? runFramesSleptThrough(stepMs) : stepMs);
        if (!minimized_) {
            followStage();
        }
    }
}

bool SdlHost::mayDoze() const {
    return minimized_ || (stillFrames_ >= kStillFramesBeforeDozing && !http().busy() &&
                          !pictureDecoder().busy() && !scheduler().waitsForFrames());
}

void SdlHost::runFrameWithInput(double stepMs) {
    handleEvents();
    http().poll();
    pictureDecoder().poll();
    runFrame(stepMs);
    // The run's clock leaves out stalls and the machine's sleep; the date must not.
    scheduler().setEpochMs(wallClockMs());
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
    stillFrames_ = window_->draw() ? 0 : std::min(stillFrames_ + 1, kStillFramesBeforeDozing);
}

}  // namespace platform
