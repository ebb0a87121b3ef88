#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;

struct Color {
    Rgb rgb = kBlack;
    double alpha = 1;

    bool operator==(const Color&) const = default;
};

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

}  // namespace platform
