#pragma once

#include <memory>
#include <string_view>

#include "platform/core/scheduler.h"
#include "platform/display/shape.h"
#include "platform/display/sprite.h"

namespace portal_engine {

struct ProgressBarEvent {
    /// Raised once, on the bar, when it is full.
    static constexpr std::string_view COMPLETE = "progress_bar_complete";
};

/// The bar of the pre-game screen. It creeps towards its goal by a timer of its own, from
/// construction until it is full or leaves the stage. Positions are percentages.
class ProgressBar final : public platform::Sprite {
public:
    struct Look {
        double width = 0;
        double height = 0;
        platform::Rgb fillTop = platform::kWhite;
        platform::Rgb fillBottom = platform::kWhite;
        platform::Rgb border = 0x0FFFFF;
        platform::Rgb background = platform::kBlack;
        double borderWidth = 2;
    };

    explicit ProgressBar(const Look& look);

    double current_progress() const { return current_; }
    /// These two move the goal and the bar at once.
    void set_current_progress(double position);
    void set_goal_progress_debug(double goal) { set_current_progress(goal); }
    void set_goal_progress(double goal);

private:
    double innerWidth() const { return look_.width - 2 * look_.borderWidth; }
    double innerHeight() const { return look_.height - 2 * look_.borderWidth; }
    std::shared_ptr<platform::Shape> addLayer(double inset, const platform::ShapeStyle& style = {});
    void tick();
    void drawFill();
    void stop() { timer_.stop(); }

    Look look_;
    double step_;
    double current_ = 0;
    double goal_ = 0;
    std::shared_ptr<platform::Shape> fill_;
    std::shared_ptr<platform::Shape> highlight_;
    platform::Timer timer_;
};

}  // namespace portal_engine
