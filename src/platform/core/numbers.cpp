/*
 * Converts between doubles and text, and rounds or wraps doubles into whole numbers. The parsers
 * trim the text, take the sign, and then let the take functions eat the front of the same view, so
 * whatever is left over shows where the number ended. `parseNumber` rejects a remainder, while the
 * two leading parsers ignore it. Not-a-number stands for "nothing read" throughout.
 */
#include "platform/core/numbers.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/strings.h"

namespace platform {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::string_view kInfinityText = "Infinity";

/// A number is written without an exponent while its decimal point lies within these places.
constexpr int kHighestPlainPoint = 21;
// So 0.000001, with its point at -5, is written plainly, while 0.0000001 becomes "1e-7".
constexpr int kLowestPlainPoint = -5;

// Each take function reads from the front of `text` and removes what it read.

double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative ? -1 : 1;
}

bool takeHexPrefix(std::string_view& text) {
    const bool found = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(found ? 2 : 0);
    return found;
}

// Reads one digit at a time, so the value cannot overflow an integer: "ff" in base 16 goes from 15
// to 15 * 16 + 15 = 255. Without any digit the result stays not-a-number.
double takeDigits(std::string_view& text, int base) {
    double number = kNotANumber;
    int digit = 0;
    while (!text.empty() && text.front() != '-' &&
           std::from_chars(text.data(), text.data() + 1, digit, base).ec == std::errc()) {
        number = (std::isnan(number) ? 0 : number * base) + digit;
        text.remove_prefix(1);
    }
    return number;
}

double takeDecimal(std::string_view& text) {
    if (text.starts_with(kInfinityText)) {
        text.remove_prefix(kInfinityText.size());
        return kInfinity;
    }
    // `std::from_chars` would also accept "inf", "nan" and a second minus sign, so the first
    // character must be a digit or a point.
    if (text.find_first_of("0123456789.") != 0) {
        return kNotANumber;
    }
    double number = kNotANumber;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view read(text.data(), end);
    text.remove_prefix(read.size());
    // `number` is left untouched in this case. The sign was taken earlier, so a minus here belongs
    // to the exponent: "1e-999" gives 0 and "1e999" infinity.
    if (error == std::errc::result_out_of_range) {
        return contains(read, "-") ? 0 : kInfinity;
    }
    return number;
}

std::string positiveToText(double number) {
    char buffer[32];
    const auto written =
        std::to_chars(std::begin(buffer), std::end(buffer), number, std::chars_format::scientific);
    // 150 is written as "1.5e+02", which gives the digits "15" and the point after place 3, hence
    // "150". For 0.015 the point is -1, which puts one zero between "0." and "15".
    const auto parts = split({buffer, written.ptr}, 'e');
    const std::string digits = replaceAll(parts[0], ".", "");
    const int count = static_cast<int>(digits.size());
    const int exponent = std::stoi(parts[1]);
    const int point = exponent + 1;

    if (point > kHighestPlainPoint || point < kLowestPlainPoint) {
        return fmt::format("{}e{:+}", parts[0], exponent);
    }
    if (point >= count) {
        return digits + std::string(point - count, '0');
    }
    if (point > 0) {
        return digits.substr(0, point) + "." + digits.substr(point);
    }
    return "0." + std::string(-point, '0') + digits;
}

}  // namespace

std::string numberToText(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    const double size = std::abs(number);
    // Negative zero is not below 0, so it is written as "0".
    return (number < 0 ? "-" : "") +
           (std::isinf(size) ? std::string(kInfinityText) : positiveToText(size));
}

double parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    const double sign = takeSign(text);
    const double number = takeHexPrefix(text) ? takeDigits(text, 16) : takeDecimal(text);
    // "12px" leaves "px" and is therefore not a number; "0x" alone fails too, having no digits.
    return text.empty() ? sign * number : kNotANumber;
}

double parseLeadingNumber(std::string_view text) {
    text = trim(text);
    const double sign = takeSign(text);
    return sign * takeDecimal(text);
}

double parseLeadingInteger(std::string_view text) {
    text = trim(text);
    const double sign = takeSign(text);
    const int base = takeHexPrefix(text) ? 16 : 10;
    return sign * takeDigits(text, base);
}

double roundHalfUp(double number) {
    const double below = std::floor(number);
    // Compares the fraction instead of adding 0.5 first, since that sum can itself round up:
    // 0.49999999999999994 + 0.5 gives 1.
    return number - below >= 0.5 ? below + 1 : below;
}

std::int32_t toInt32(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    constexpr double kRange = 4294967296.0;
    // The remainder fits 64 bits, which makes the first cast defined; the second keeps the low 32
    // bits. 4294967295 thus gives -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, kRange)));
}

}  // namespace platform
