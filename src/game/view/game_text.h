#pragma once

#include "game/data/constants.h"
#include "platform/display/text/text_format.h"

namespace game {

/// The look of the texts that no layout describes: the game's font, bold and centred.
inline platform::TextFormat gameTextFormat(double size, platform::Rgb color = platform::kWhite) {
    return {.font = std::string(kGameFont),
            .size = size,
            .color = color,
            .bold = true,
            .align = platform::Align::Center,
            .verticalAlign = platform::VerticalAlign::Center};
}

}  // namespace game
