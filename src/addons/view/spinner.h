#pragma once

#include "platform/display/image.h"

namespace addons {

/// The sign that something is on its way. It turns about its centre on every frame of the renderer.
class Spinner final : public platform::Image {
public:
    /// Centred on an area of that size, in whole pixels.
    Spinner(double areaWidth, double areaHeight);

private:
    void handlerTick();
};

}  // namespace addons
