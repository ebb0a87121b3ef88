#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/core/value.h"

namespace platform {

/// The script bridge to the web page that embeds the game. Absent in an installed application.
class PageBridge {
public:
    virtual ~PageBridge() = default;

    /// Calls a function of the page; the arguments travel as data, never as script text. Nothing
    /// when the page has no such function or the function fails.
    virtual std::optional<Value> call(std::string_view function, const List& arguments) = 0;
    /// Offers a callback to the page, in place of an earlier one of that name.
    virtual void addCallback(std::string_view name, Callback<const List&> callback) = 0;
    virtual std::string address() const = 0;
};

}  // namespace platform
