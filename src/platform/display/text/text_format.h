#pragma once

#include <string>

#include "platform/display/color.h"

namespace platform {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextFormat {
    /// A registered bitmap font; any other name gives the program's own typeface.
    std::string font;
    /// The height of the em square, in points.
    double size = 12;
    Rgb color = kBlack;
    bool bold = false;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
