#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace app {

/// A program that runs the application, as far as its command line goes.
struct Program {
    std::string_view name;
    std::string_view summary;
    /// Ends the help text.
    std::string epilogue;
    /// Whether it takes the options that make a run repeatable.
    bool scripted = false;
};

/// What a command line asks for. Exactly one of the three is filled in.
struct CommandLine {
    std::optional<Options> options;
    /// The help text or the version.
    std::string answer;
    /// One line that says what is wrong with an option, or with the settings file.
    std::string error;
};

/// `arguments` are those after the program's name.
CommandLine parseCommandLine(const Program& program, std::vector<std::string> arguments);

}  // namespace app
