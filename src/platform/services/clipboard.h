#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The system's clipboard, for text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};

}  // namespace platform
