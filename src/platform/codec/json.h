#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace platform {

/// The value as JSON on one line, with records in their own order. An absent entry of a record is
/// left out; bytes become their Base64 text; whatever else JSON cannot hold becomes null.
std::string toJson(const Value& value);

/// The same, or nothing when `parseJson` would refuse that text for one of its limits: too long,
/// too deep, too many entries in one record or too many values in all.
std::optional<std::string> toJsonWithinLimits(const Value& value);

/// Nothing when the text is not one JSON value, or is beyond the limits of `codec/limits.h`.
std::optional<Value> parseJson(std::string_view text);

}  // namespace platform
