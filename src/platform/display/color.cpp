#include "platform/display/color.h"

#include <charconv>

namespace platform {

std::optional<Color> parseColor(std::string_view text) {
    constexpr std::string_view kOpaqueForm = "#rrggbb";
    constexpr std::string_view kAlphaForm = "#rrggbbaa";
    const bool hasAlpha = text.size() == kAlphaForm.size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != kOpaqueForm.size())) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    return hasAlpha ? Color{digits >> 8, (digits & 0xFF) / 255.0} : Color{digits};
}

}  // namespace platform
