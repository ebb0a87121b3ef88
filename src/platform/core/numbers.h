#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

inline constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

/// The shortest text that reads back as the number: "3", "0.1", "1e+21", "NaN", "-Infinity".
/// Signatures are computed over this form, so it must not change.
std::string numberToText(double number);

/// The whole text, white space aside, as a decimal or "0x" number. The empty text gives 0, and
/// anything else not-a-number.
double parseNumber(std::string_view text);

/// The longest beginning of the text that is a decimal number; not-a-number when there is none.
double parseLeadingNumber(std::string_view text);

/// The leading decimal or "0x" digits of the text, with their sign; not-a-number without digits.
double parseLeadingInteger(std::string_view text);

/// The nearest whole number; halves go upward, so -2.5 gives -2.
double roundHalfUp(double number);

/// Drops the fraction and wraps into 32 bits; not-a-number and the infinities give 0.
std::int32_t toInt32(double number);

}  // namespace platform
