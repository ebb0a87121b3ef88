/*
 * Moves properties of display objects by adding up frame times and writing interpolated values
 * through member pointers. Each tween sits both in the list that is advanced and in a map by its
 * object, and has to leave the two together. Completion, cancelling and the loss of the last
 * property all end a tween by emptying its target; the sweep at the end of advanceTweens then
 * takes it out.
 */
#include "platform/tween/tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/run.h"
#include "platform/display/display_object.h"

namespace platform {
namespace {

/// Keeps a sum of frame times that falls a rounding error short from costing another frame.
constexpr double kTolerance = 1e-6;

struct Motion {
    double DisplayObject::*property;
    double from;
    double to;
};

std::vector<Motion> motionsTo(const TweenGoal& goal) {
    using Pair = std::pair<std::optional<double> TweenGoal::*, double DisplayObject::*>;
    constexpr Pair kProperties[] = {
        {&TweenGoal::x, &DisplayObject::x},
        {&TweenGoal::y, &DisplayObject::y},
        {&TweenGoal::scaleX, &DisplayObject::scaleX},
        {&TweenGoal::scaleY, &DisplayObject::scaleY},
        {&TweenGoal::rotation, &DisplayObject::rotation},
        {&TweenGoal::alpha, &DisplayObject::alpha},
        {&TweenGoal::brightness, &DisplayObject::brightness},
    };
    std::vector<Motion> motions;
    for (const auto& [wanted, property] : kProperties) {
        if (const auto& value = goal.*wanted) {
            // The 0 is a placeholder: begin reads the real start value, as the object may still
            // move during the delay.
            motions.push_back({property, 0, *value});
        }
    }
    return motions;
}

}  // namespace

struct Tweener::Tween {
    /// Null once the tween has ended.
    Weak<DisplayObject> target;
    /// The object as it was given, to find the tween by after it has ended.
    const DisplayObject* madeFor;
    // Shrinks when a later tween of the same object takes properties over.
    std::vector<Motion> motions;
    TweenOptions options;
    double elapsed = 0;
    bool begun = false;
};

void Tweener::to(DisplayObject& target, const TweenGoal& goal, TweenOptions options) {
    auto tween =
        std::make_shared<Tween>(Tween{&target, &target, motionsTo(goal), std::move(options)});
    if (tween->target && tween->options.delay <= 0) {
        begin(*tween);
    }
    byTarget_[&target].push_back(tween);
    tweens_.push_back(std::move(tween));
}

void Tweener::cancel(const DisplayObject& target) {
    for (const auto& tween : tweensOf(target)) {
        // The map's key is a bare address, which a new object may reuse, so the live target is
        // compared as well.
        if (tween->target.get() == &target) {
            tween->target = {};
        }
    }
}

bool Tweener::isTweening(const DisplayObject& target) const {
    return std::ranges::any_of(tweensOf(target),
                               [&](const auto& tween) { return tween->target.get() == &target; });
}

void Tweener::advanceTweens(double seconds) {
    // A copy: a completion may add tweens, which start with the next frame.
    for (const auto& tween : Tweens(tweens_)) {
        // A completion earlier in this walk may have cancelled this tween.
        if (tween->target) {
            step(*tween, seconds);
        }
    }
    std::erase_if(tweens_, [&](const auto& tween) {
        if (tween->target) {
            return false;
        }
        forget(*tween);
        return true;
    });
}

const Tweener::Tweens& Tweener::tweensOf(const DisplayObject& target) const {
    static const Tweens kNone;
    const auto found = byTarget_.find(&target);
    return found != byTarget_.end() ? found->second : kNone;
}

void Tweener::forget(const Tween& tween) {
    // Always found: `to` enters each tween in the map, and only the sweep takes it out, once.
    const auto found = byTarget_.find(tween.madeFor);
    std::erase_if(found->second, [&](const auto& other) { return other.get() == &tween; });
    if (found->second.empty()) {
        byTarget_.erase(found);
    }
}

void Tweener::begin(Tween& tween) {
    for (const auto& other : tweensOf(*tween.target)) {
        if (!other->begun || other->target.get() != tween.target.get()) {
            continue;
        }
        const auto taken = std::erase_if(other->motions, [&](const Motion& motion) {
            return std::ranges::count(tween.motions, motion.property, &Motion::property) > 0;
        });
        // A tween made with an empty goal has no motions to lose, so it runs on as a plain timer
        // until its completion.
        if (taken > 0 && other->motions.empty()) {
            other->target = {};
        }
    }
    for (Motion& motion : tween.motions) {
        motion.from = (*tween.target).*motion.property;
    }
    // Set last, because a delayed tween is already in the list walked above and would otherwise
    // take its own motions away.
    tween.begun = true;
}

void Tweener::step(Tween& tween, double seconds) {
    const TweenOptions& options = tween.options;
    tween.elapsed += options.useFrames ? 1 : seconds;
    const double running = tween.elapsed - options.delay;
    if (running < -kTolerance) {
        return;
    }
    if (!tween.begun) {
        begin(tween);
    }
    // Ten frames of 0.1 add up to just under 1, yet finish a tween of 1 second. A time of 0 is
    // done as soon as the delay is over, so the division below never sees it.
    const bool done = running >= options.time - kTolerance;
    const double progress = done ? 1 : ease(options.ease, running / options.time);
    for (const Motion& motion : tween.motions) {
        (*tween.target).*motion.property = std::lerp(motion.from, motion.to, progress);
    }
    if (done) {
        // Emptied before the completion runs, so that the completion finds this tween ended and
        // can start another on the same object.
        tween.target = {};
        options.onComplete();
    }
}

Tweener& tweens() {
    return perRun<Tweener>();
}

}  // namespace platform
