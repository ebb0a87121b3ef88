#pragma once

#include <string_view>

#include "platform/display/geometry.h"

namespace pilot {

/// Watches one object, once a frame, for being at rest and within reach of a press.
class Readiness {
public:
    explicit Readiness(std::string_view name) : name_(name) {}

    bool check();

private:
    std::string_view name_;
    platform::Rect area_;
    double alpha_ = 0;
    int stillFrames_ = 0;
};

}  // namespace pilot
