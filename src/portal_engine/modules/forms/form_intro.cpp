/*
 * Shows a full-stage clip and lets the stage run at the clip's frame rate while it lasts.
 * Activation saves the stage's rate, starts the clip and listens for frames and pointer releases;
 * the last frame or a deactivation ends both. The saved rate doubles as the sign that a play was
 * begun, so only deactivation puts it back.
 */
#include "portal_engine/modules/forms/form_intro.h"

#include "platform/display/runtime_stage.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/modules/skins/skin_item.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kFrameRate = 31;
constexpr double kDesignWidth = 800;
constexpr double kDesignHeight = 600;
/// Frame 1 is the still that stands before the play.
constexpr int kFirstPlayedFrame = 2;

}  // namespace

void FormIntro::ini() {
    clip_ = skin_module->getElementByClassName("AssetIntro");
    if (!clip_) {
        return;
    }
    clip_->handCursor = true;
    clip_->gotoAndStop(1);
    sp_form = clip_;
    Form::ini();
}

void FormIntro::activateForm(std::string_view type) {
    // A second activation would save 31 as if it were the stage's own rate. With a stage at 60, 60
    // is kept here and deactivateForm restores it.
    if (!clip_ || active()) {
        return;
    }
    RuntimeStage& stage = EngineGlobal::stage();
    n_frame_rate_ = std::exchange(stage.frameRate, kFrameRate);
    Form::activateForm(type);
    clip_->gotoAndPlay(kFirstPlayedFrame);
    listen(stage, Stage::ENTER_FRAME, &FormIntro::checkLastFrame);
    listen(stage, PointerEvent::RELEASE, &FormIntro::openLink);
}

void FormIntro::deactivateForm(std::string_view type, Callback<> hidden) {
    if (n_frame_rate_) {
        EngineGlobal::stage().frameRate = *std::exchange(n_frame_rate_, std::nullopt);
        stop();
    }
    Form::deactivateForm(type, std::move(hidden));
}

void FormIntro::handlerStageResize() {
    if (clip_) {
        Form::handlerStageResize();
        clip_->setScale(fittingScale(kDesignWidth, kDesignHeight, 1));
    }
}

void FormIntro::checkLastFrame() {
    if (clip_->currentFrame() == clip_->totalFrames()) {
        // Stopping first removes the frame listener, so the completion is not raised again on the
        // next frame.
        stop();
        raise(ON_COMPLETE);
    }
}

void FormIntro::openLink() {
    EngineGlobal::getURL(skin_module->link(), EngineGlobal::kNewWindow, "intro");
}

void FormIntro::stop() {
    clip_->stop();
    EngineGlobal::stage().removeEventListeners(Stage::ENTER_FRAME, this);
    EngineGlobal::stage().removeEventListeners(PointerEvent::RELEASE, this);
}

}  // namespace portal_engine
