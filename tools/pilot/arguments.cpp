/*
 * Splits a command's line by moving the start of one view forward, so the words returned point
 * into the caller's text, which must outlive them.
 */
#include "pilot/arguments.h"

#include <algorithm>
#include <cmath>

#include "platform/codec/json.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"

using namespace platform;

namespace pilot {
namespace {

constexpr std::string_view kBlanks = " \t";

std::optional<double> finiteNumber(std::string_view text) {
    const double number = parseNumber(text);
    // Empty text is refused apart from the number test, so a missing number never passes for a
    // value.
    return !text.empty() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string_view Arguments::word() {
    // If nothing but blanks is left, the search gives npos; std::min turns that into the full
    // length, as remove_prefix must not go past the end.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    const auto found = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(std::min(found.size() + 1, rest_.size()));
    return found;
}

std::string_view Arguments::rest() {
    return std::exchange(rest_, {});
}

std::optional<double> Arguments::lastNumber() {
    return finiteNumber(trim(rest()));
}

std::optional<Point> Arguments::lastPoint() {
    const auto x = finiteNumber(word());
    const auto y = lastNumber();
    return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

std::optional<List> Arguments::lastList() {
    const auto text = trim(rest());
    const auto value = parseJson(text.empty() ? "[]" : text);
    return value && value->isList() ? std::optional(value->list()) : std::nullopt;
}

}  // namespace pilot
