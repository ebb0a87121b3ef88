#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pilot/arguments.h"
#include "platform/core/value.h"

namespace pilot {

class Pilot;

/// How a command went: the further keys of its answer, or why it failed.
struct Reply {
    platform::Record keys;
    std::string error;
    /// The pilot then words the error itself, from the command's usage.
    bool misused = false;

    static Reply failure(std::string error) { return {.error = std::move(error)}; }
    static Reply badArguments() { return {.misused = true}; }
};

struct Command {
    std::string_view name;
    /// As the help text shows them. Without any, the command takes none.
    std::string_view arguments;
    std::string_view summary;
    Reply (*run)(Pilot& pilot, Arguments arguments);
    /// Any other command first starts the application, if that has not happened yet.
    bool runsBeforeStart = false;
};

using Commands = std::vector<Command>;

// One file for each area; `allCommands` joins them.
Commands hostCommands();
Commands inputCommands();
Commands screenCommands();
Commands gameCommands();
Commands pageCommands();
Commands apiCommands();

const Commands& allCommands();

/// The table of commands for the help text.
std::string describeCommands();

}  // namespace pilot
