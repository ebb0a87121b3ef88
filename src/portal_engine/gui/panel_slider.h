#pragma once

#include <memory>

#include "platform/core/scheduler.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/sprite.h"

namespace portal_engine {

/// Slides the top panel down when the pointer comes near the top edge, and up again: in a browser
/// when the pointer leaves, and in an installed application, where it may be a finger, after a
/// time.
class PanelSlider final : public platform::Object {
public:
    /// The height of the band that lies above the panel's origin, unscaled.
    static constexpr double kBandHeight = 40;

    /// The panel has its scale already. Its child "bg" shows while it is closed, "profile" while it
    /// is open.
    explicit PanelSlider(std::shared_ptr<platform::Sprite> panel);

    void stopCountdown() { countdown_.stop(); }

private:
    void onPointerMove(const platform::PointerEvent& event);
    void open();
    void close();
    void slideTo(double y, platform::Callback<> arrived);
    void fade(std::string_view childName, double alpha);

    std::shared_ptr<platform::Sprite> panel_;
    bool open_ = false;
    /// The pointer opens the panel above this height of the stage.
    double hotZone_;
    platform::Timer countdown_;
};

}  // namespace portal_engine
