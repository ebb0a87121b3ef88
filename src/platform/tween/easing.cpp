/*
 * Turns a motion's time into its progress through a table of curves. Running a curve and finding
 * one by name search the same table, so a new curve needs a row there beside its enumerator.
 * Curves are called only for times strictly between 0 and 1; ease fixes both ends itself, because
 * some formulas do not quite reach 1.
 */
#include "platform/tween/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

using std::numbers::pi;

double outPower(double time, int power) {
    return 1 - std::pow(1 - time, power);
}

double outElastic(double time) {
    constexpr double kPeriod = 0.3;
    // At time 1 this would give about 1.0005, so the exact end has to come from ease.
    return 1 - std::exp2(-10 * time) * std::cos(time * 2 * pi / kPeriod);
}

/// A fall and three ever lower hops: four parabolas of the same curvature.
double outBounce(double time) {
    struct Hop {
        double end;
        double middle;
        double height;
    };
    // Each height is the square of the distance from middle to end, so the hops meet at 1. At time
    // 0.5, `at` is 1.375 and the second hop gives 1 - 0.25 + 0.015625 = 0.765625.
    constexpr Hop kHops[] = {
        {1, 0, 1}, {2, 1.5, 0.25}, {2.5, 2.25, 0.0625}, {2.75, 2.625, 0.015625}};
    const double at = time * kHops[3].end;
    const Hop& hop = *std::ranges::find_if(kHops, [&](const Hop& next) { return at <= next.end; });
    return 1 - hop.height + (at - hop.middle) * (at - hop.middle);
}

double outBack(double time) {
    // Overshoots by a tenth.
    constexpr double kPull = 1.70158;
    const double rest = time - 1;
    return 1 + rest * rest * ((kPull + 1) * rest + kPull);
}

double inOutQuart(double time) {
    return time < 0.5 ? std::pow(2 * time, 4) / 2 : 0.5 + outPower(2 * time - 1, 4) / 2;
}

struct Curve {
    Ease id;
    std::string_view name;
    double (*at)(double time);
};

constexpr Curve kCurves[] = {
    {Ease::Linear, "linear", [](double time) { return time; }},
    {Ease::InCubic, "easeInCubic", [](double time) { return std::pow(time, 3); }},
    {Ease::OutCubic, "easeOutCubic", [](double time) { return outPower(time, 3); }},
    {Ease::OutSine, "easeOutSine", [](double time) { return std::sin(time * pi / 2); }},
    {Ease::OutQuint, "easeOutQuint", [](double time) { return outPower(time, 5); }},
    {Ease::OutExpo, "easeOutExpo", [](double time) { return 1 - std::exp2(-10 * time); }},
    {Ease::OutElastic, "easeOutElastic", outElastic},
    {Ease::OutBounce, "easeOutBounce", outBounce},
    {Ease::OutBack, "easeOutBack", outBack},
    {Ease::InQuart, "easeInQuart", [](double time) { return std::pow(time, 4); }},
    {Ease::InOutQuart, "easeInOutQuart", inOutQuart},
};

}  // namespace

double ease(Ease curve, double time) {
    if (time > 0 && time < 1) {
        // The result is dereferenced unchecked, which holds as long as every enumerator has its
        // row.
        return std::ranges::find(kCurves, curve, &Curve::id)->at(time);
    }
    return time >= 1 ? 1 : 0;
}

std::optional<Ease> easeByName(std::string_view name) {
    const auto* found = std::ranges::find(kCurves, name, &Curve::name);
    return found != std::end(kCurves) ? std::optional(found->id) : std::nullopt;
}

}  // namespace platform
