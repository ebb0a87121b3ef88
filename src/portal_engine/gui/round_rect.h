#pragma once

#include <memory>

#include "platform/display/shape.h"
#include "platform/display/sprite.h"

namespace portal_engine {

/// A panel with a vertical gradient inside a border. It ignores the pointer.
class RoundRect final : public platform::Sprite {
public:
    struct Look {
        platform::Rgb top = 0xCCCCCC;
        platform::Rgb bottom = 0x666666;
        platform::Rgb border = 0x0FFFFF;
        double borderWidth = 2;
        /// The diameter of the outer corners.
        double corner = 10;
    };

    RoundRect(double width, double height, const Look& look);

    /// The outer size.
    void setSize(double width, double height);

private:
    std::shared_ptr<platform::Shape> border_;
    std::shared_ptr<platform::Shape> background_;
    double borderWidth_;
};

}  // namespace portal_engine
