#include "portal_engine/gui/panel_slider.h"

#include "platform/core/device.h"
#include "platform/display/runtime_stage.h"
#include "platform/tween/tweener.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kFirstHotZone = 20;
constexpr double kClosedHotZone = 10;
constexpr double kSlideSeconds = 0.5;
constexpr double kFadeSeconds = 0.25;
constexpr double kAutoCloseMs = 2000;

}  // namespace

PanelSlider::PanelSlider(std::shared_ptr<Sprite> panel)
    : panel_(std::move(panel)), hotZone_(kFirstHotZone) {
    runtimeStage().addEventListener(PointerEvent::MOVE, this, &PanelSlider::onPointerMove);
}

void PanelSlider::onPointerMove(const PointerEvent& event) {
    const bool installed = device().isApplicationSandbox();
    if (event.global().y < hotZone_) {
        if (installed) {
            countdown_.startOnce(kAutoCloseMs, {this, &PanelSlider::close});
        }
        open();
    } else if (!installed) {
        close();
    }
}

void PanelSlider::open() {
    if (std::exchange(open_, true)) {
        return;
    }
    hotZone_ = kBandHeight / panel_->scaleY;
    const auto showProfile = [this] {
        fade("bg", 0);
        fade("profile", 1);
    };
    slideTo(kBandHeight * panel_->scaleY, {this, showProfile});
}

void PanelSlider::close() {
    if (!std::exchange(open_, false)) {
        return;
    }
    hotZone_ = kClosedHotZone / panel_->scaleY;
    fade("profile", 0);
    slideTo(0, {this, [this] { fade("bg", 1); }});
}

void PanelSlider::slideTo(double y, Callback<> arrived) {
    tweens().to(
        *panel_, {.y = y},
        {.time = kSlideSeconds, .ease = Ease::InOutQuart, .onComplete = std::move(arrived)});
}

void PanelSlider::fade(std::string_view childName, double alpha) {
    tweens().to(*panel_->child(childName), {.alpha = alpha},
                {.time = kFadeSeconds, .ease = Ease::InOutQuart});
}

}  // namespace portal_engine
