#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/callback.h"
#include "platform/tween/easing.h"

namespace platform {

class DisplayObject;

/// Where a tween takes its target; what is left out stays as it is.
struct TweenGoal {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> brightness;
};

struct TweenOptions {
    /// `time` and `delay` are seconds, or frames with `useFrames`.
    double time = 0;
    double delay = 0;
    bool useFrames = false;
    Ease ease = Ease::OutExpo;
    Callback<> onComplete;
};

/// Moves properties of display objects over time:
///
///     tweens().to(*unit, {.x = 120, .y = 0}, {.time = 0.4, .onComplete = {this, &Board::land}});
///
/// When a tween starts it takes its properties away from the running tweens of that object; one
/// that is left with none ends without its completion. So does a tween whose target is gone.
/// Completions come on a later frame, in the order in which the tweens were made.
class Tweener {
public:
    void to(DisplayObject& target, const TweenGoal& goal, TweenOptions options);
    /// Ends the object's tweens where they are, without their completions.
    void cancel(const DisplayObject& target);
    bool isTweening(const DisplayObject& target) const;
    bool idle() const { return tweens_.empty(); }

    void advanceTweens(double seconds);

private:
    struct Tween;

    using Tweens = std::vector<std::shared_ptr<Tween>>;

    void begin(Tween& tween);
    void step(Tween& tween, double seconds);
    /// The tweens made for the object, ended ones among them; empty when there are none.
    const Tweens& tweensOf(const DisplayObject& target) const;
    void forget(const Tween& tween);

    Tweens tweens_;
    /// The same tweens by the object that each was made for, so that a tween which starts, or an
    /// object's cancelling, looks only at that object's few.
    std::unordered_map<const DisplayObject*, Tweens> byTarget_;
};

/// The tweener that runs on the frames of the runtime's stage, whether the renderer runs or not.
Tweener& tweens();

}  // namespace platform
