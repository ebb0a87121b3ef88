#pragma once

#include "platform/core/scheduler.h"
#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// The road from the engine's start to the game: the pre-game screen with its progress, the wait
/// for the start-up services, then Play and the intro, or the challenge that the player came for.
class ModulePreloader final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_PRELOADER";

    ModulePreloader();

    /// Takes two flags: the player is to press Play, and debug mode.
    void activate(const platform::List& arguments = {}) override;

private:
    void start() override;
    void clearEvents() override;

    void pollProgress();
    void handlerOnProgressDone();
    void handlerLoadingGameComplete();
    void handlerOnResultIntro();

    platform::Timer progressTimer_;
    bool b_debug_ = false;
    bool loadingComplete_ = false;
};

}  // namespace portal_engine
