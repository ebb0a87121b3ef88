#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InCubic,
    OutCubic,
    OutSine,
    OutQuint,
    OutExpo,
    OutElastic,
    OutBounce,
    OutBack,
    InQuart,
    InOutQuart
};

/// How far a motion has come at `time`, both from 0 to 1. Some curves overshoot on the way.
double ease(Ease curve, double time);

/// "linear", or "ease" followed by the enumerator's name, as in "easeOutBack".
std::optional<Ease> easeByName(std::string_view name);

}  // namespace platform
