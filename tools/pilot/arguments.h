#pragma once

#include <optional>
#include <string_view>

#include "platform/core/value.h"
#include "platform/display/geometry.h"

namespace pilot {

/// A command's line, read from left to right. Each reader takes what it reads.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    /// Up to the next blank; empty at the end of the line.
    std::string_view word();
    /// All that follows the one blank after the last word, as it stands.
    std::string_view rest();

    /// The rest of the line as one finite number, and as two.
    std::optional<double> lastNumber();
    std::optional<platform::Point> lastPoint();
    /// The rest of the line as a JSON list; an empty list when nothing is left.
    std::optional<platform::List> lastList();

private:
    std::string_view rest_;
};

}  // namespace pilot
