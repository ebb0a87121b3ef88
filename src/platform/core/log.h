#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace platform {

/// Where the run's messages go. A test puts its own functions here to read them.
struct Log {
    Log();

    /// Standard error, unless replaced.
    std::function<void(std::string_view)> report;
    /// Nowhere, unless the environment variable OSTREVANE_DEBUG is set.
    std::function<void(std::string_view)> debug;
};

/// One line for the user, about something that went wrong while the program goes on.
void report(std::string_view line);

/// One line of debug output. Never a password, a session or a key.
void debugLog(std::string_view line);

/// Ends the program with its message and a non-zero status: for a broken installation, not for
/// anything that a player, a file of theirs or a server can bring about.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
